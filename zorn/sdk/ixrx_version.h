// The version handshake of this host release: the API version, the marker and the mixing
// constants that a module built for it carries.
#pragma once

#include <cstdint>

// Major version in the upper 16 bits, minor in the lower.
inline constexpr std::uint32_t kIxApiVersion = (26u << 16) | 2u;

// A module whose stored marker holds this value skips the table.
inline constexpr std::uint32_t kIxHandshakeMarker = 0x5A4F524Eu;

inline constexpr std::uint16_t kIxHandshakeTable[] = {
    0x3A7D, 0x11C2, 0x9E05, 0x4B6F, 0x0D38, 0xC0DE, 0x7715, 0x2E91,
    0xF00D, 0x5C4A, 0x8B23, 0x19E7, 0x6D50, 0xA3B4, 0x34CF, 0xE862,
};
inline constexpr std::uint16_t kIxHandshakeExtra[] = {0x1F2E, 0x3D4C, 0x5B6A, 0x7988};

// The shift of table word `index`.
inline constexpr unsigned IxHandshakeShift(unsigned index) {
    return (index * 5u) % 17u;
}

// The value computed from the extra words.
inline constexpr std::uint32_t IxHandshakeExtraValue() {
    std::uint32_t v = 0;
    for (std::uint16_t w : kIxHandshakeExtra) {
        v = (v << 7 | v >> 25) ^ w;
    }
    return v;
}

// The state after a first call with `value`, for a module whose marker does not hold
// kIxHandshakeMarker: what the host expects the second call to reveal.
inline constexpr std::uint32_t IxHandshakeFirstState(std::uint32_t value) {
    std::uint32_t state = value;
    for (unsigned i = 0; i < sizeof kIxHandshakeTable / sizeof kIxHandshakeTable[0]; ++i) {
        state ^= static_cast<std::uint32_t>(kIxHandshakeTable[i]) << IxHandshakeShift(i);
    }
    state ^= IxHandshakeExtraValue();
    return state ^ kIxApiVersion;
}
