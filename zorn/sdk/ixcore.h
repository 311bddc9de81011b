// The host's result buffer, status codes and value type codes.
#pragma once

#include <cstdint>

// Statuses: IX_RTNORM is success, anything else a failure.
#define IX_RTNORM 5100
#define IX_RTERROR (-5001)
#define IX_RTCAN (-5002)
#define IX_RTREJ (-5003)

// Value types of a result buffer.
#define IX_RTREAL 5001
#define IX_RTPOINT 5002
#define IX_RTSHORT 5003
#define IX_RTANG 5004
#define IX_RTSTR 5005
#define IX_RTENAME 5006
#define IX_RTPICKS 5007
#define IX_RTORINT 5008
#define IX_RT3DPOINT 5009
#define IX_RTLONG 5010

struct ResultBuffer {
    ResultBuffer* next = nullptr;
    std::int16_t type = 0;
    union {
        double real;
        double point[3];
        std::int16_t shortValue;
        wchar_t* text; // allocated by the host; the caller frees it with zorn_free
        std::int32_t longValue;
    };
    ResultBuffer() : point{0.0, 0.0, 0.0} {}
};
