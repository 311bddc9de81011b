#include "ApiVersion.h"

#include "ixrx_version.h"

namespace {

std::uint32_t apiHandshakeState = 0;

// Stored apart from the code, as the host release lays it out; it never holds the marker
// in a released module.
volatile const std::uint32_t storedMarker = 0;

} // namespace

std::uint32_t GetApiVersion(std::uint32_t value) {
    std::uint32_t result;
    if (apiHandshakeState != 0) {
        apiHandshakeState ^= value;
        result = apiHandshakeState;
    } else {
        apiHandshakeState = value;
        if (storedMarker != kIxHandshakeMarker) {
            for (unsigned i = 0; i < sizeof kIxHandshakeTable / sizeof kIxHandshakeTable[0]; ++i) {
                apiHandshakeState ^= static_cast<std::uint32_t>(kIxHandshakeTable[i])
                                     << IxHandshakeShift(i);
            }
            apiHandshakeState ^= IxHandshakeExtraValue();
        }
        apiHandshakeState ^= kIxApiVersion;
        result = kIxApiVersion;
    }
    if (value == 0) {
        apiHandshakeState = 0;
    }
    return result;
}
