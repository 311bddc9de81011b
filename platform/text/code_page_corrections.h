// Where the platform's code page tables differ from ICU's converters of the same name: facts
// taken from the real platform, applied over the tables built from ICU.
#pragma once

#include "win/types.h"

#include <cstddef>

namespace platform {

struct ByteCorrection {
    // One byte, or a lead byte << 8 | trail byte.
    unsigned short bytes;
    // The character it gives; 0xFFFF: undefined.
    char16_t unit;
    // Given, but refused under MB_ERR_INVALID_CHARS.
    bool refused;
};

struct UnitCorrection {
    char16_t unit;
    // 0: the code page lacks the character.
    unsigned char length;
    unsigned char bytes[2];
    bool bestFit;
};

struct CodePageCorrections {
    UINT codePage;
    // What an undefined byte sequence gives.
    char16_t defaultUnit;
    // The lead bytes, when they are not ICU's; null otherwise.
    const unsigned char* leadBytes;
    std::size_t leadByteCount;
    const ByteCorrection* bytes;
    std::size_t byteCount;
    const UnitCorrection* units;
    std::size_t unitCount;
};

// Those of that code page; null when it has none.
const CodePageCorrections* FindCodePageCorrections(UINT codePage);

} // namespace platform
