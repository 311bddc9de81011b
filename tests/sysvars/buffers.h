// Result buffers of each type, and reading variables back, for the variable tests.
#pragma once

#include "zorn/host_string.h"
#include "zorn/sysvars.h"

#include <chrono>
#include <string>

namespace sysvars_test {

// A variable table whose clock stands still: DATE and CDATE read the same twice, so a
// test can say that a refused set left them as they were.
struct StillVars : zorn::SysVars {
    StillVars() {
        const auto now = std::chrono::system_clock::now();
        SetClock([now] { return now; });
    }
};

inline ResultBuffer Short(int value) {
    ResultBuffer b;
    b.type = IX_RTSHORT;
    b.shortValue = static_cast<std::int16_t>(value);
    return b;
}
inline ResultBuffer Long(std::int32_t value) {
    ResultBuffer b;
    b.type = IX_RTLONG;
    b.longValue = value;
    return b;
}
inline ResultBuffer Real(double value, std::int16_t type = IX_RTREAL) {
    ResultBuffer b;
    b.type = type;
    b.real = value;
    return b;
}
inline ResultBuffer Angle(double value) {
    return Real(value, IX_RTANG);
}
inline ResultBuffer Point(double x, double y, double z, std::int16_t type = IX_RT3DPOINT) {
    ResultBuffer b;
    b.type = type;
    b.point[0] = x;
    b.point[1] = y;
    b.point[2] = z;
    return b;
}
// A 2D point whose unused third element holds garbage, as a caller may leave it.
inline ResultBuffer Point2(double x, double y) {
    return Point(x, y, 999.0, IX_RTPOINT);
}
// Points at `text`, which the caller keeps alive; Set copies it.
inline ResultBuffer Text(const wchar_t* text) {
    ResultBuffer b;
    b.type = IX_RTSTR;
    b.text = const_cast<wchar_t*>(text);
    return b;
}

inline int Errno(const zorn::SysVars& vars) {
    ResultBuffer b;
    vars.Get(L"ERRNO", &b);
    return b.shortValue;
}

// The value of a string variable, the host's copy freed.
inline std::wstring GetText(const zorn::SysVars& vars, const wchar_t* name) {
    ResultBuffer b;
    if (vars.Get(name, &b) != IX_RTNORM || b.type != IX_RTSTR) {
        return L"<not a string>";
    }
    std::wstring text = b.text;
    zorn::FreeHostString(b.text);
    return text;
}

inline double GetReal(const zorn::SysVars& vars, const wchar_t* name) {
    ResultBuffer b;
    vars.Get(name, &b);
    return b.real;
}

} // namespace sysvars_test
