/*
 * Converts between UTF-8 and UTF-16 units with ICU's macros, keeping no state between calls.
 * Decode and Encode handle one character and tell input that is wrong from input that merely stops
 * too early, while EncodeExactRun copies ASCII quickly and leaves the rest to Encode.
 */
#include "utf8_charset.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace platform {
namespace {

bool IsUnit(wchar_t c) {
    return static_cast<unsigned long>(c) <= 0xFFFF;
}

} // namespace

Decoded Utf8Charset::Decode(const unsigned char* p, const unsigned char* end) const {
    const int32_t length = static_cast<int32_t>(end - p > 4 ? 4 : end - p);
    int32_t i = 0;
    UChar32 c = 0;
    // Leaves c negative on bad input, with i just past the part that belongs together. E2 82 41
    // gives i = 2, so the 41 is decoded next.
    U8_NEXT(p, i, length, c);
    if (c >= 0) {
        UChar units[2];
        int32_t count = 0;
        U16_APPEND_UNSAFE(units, count, c);
        return {Decoded::Status::Ok, i, count, {units[0], count == 2 ? units[1] : L'\0'}};
    }
    // A valid lead byte whose continuation bytes run to the end of the input may still be
    // completed by more input.
    const bool validLead = *p >= 0xC2 && *p <= 0xF4;
    if (validLead && i == end - p) {
        return {Decoded::Status::Incomplete, i, 0, {}};
    }
    return {Decoded::Status::Invalid, i, 0, {}};
}

Encoded Utf8Charset::Encode(const wchar_t* p, const wchar_t* end) const {
    if (!IsUnit(*p) || U16_IS_TRAIL(*p)) {
        return {Encoded::Status::Unmappable, 1, 0, {}};
    }
    UChar32 c = static_cast<UChar32>(*p);
    int consumed = 1;
    if (U16_IS_LEAD(c)) {
        if (end - p < 2) {
            return {Encoded::Status::Incomplete, 0, 0, {}};
        }
        if (!IsUnit(p[1]) || !U16_IS_TRAIL(p[1])) {
            // Only the high half is given up; the unit after it may be a good character and is
            // encoded by itself.
            return {Encoded::Status::Unmappable, 1, 0, {}};
        }
        // D83D and DE00 join to U+1F600, which is written below as the four bytes F0 9F 98 80.
        c = U16_GET_SUPPLEMENTARY(c, static_cast<UChar32>(p[1]));
        consumed = 2;
    }
    Encoded result{Encoded::Status::Exact, consumed, 0, {}};
    auto* out = reinterpret_cast<uint8_t*>(result.text);
    U8_APPEND_UNSAFE(out, result.bytes, c);
    return result;
}

void Utf8Charset::EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                                 char* toEnd) const {
    // Below 0x80 a unit and its byte are equal. The cast to unsigned also makes a negative wchar_t
    // too large to pass.
    while (from < fromEnd && to < toEnd && static_cast<unsigned long>(*from) < 0x80) {
        *to++ = static_cast<char>(*from++);
    }
}

} // namespace platform
