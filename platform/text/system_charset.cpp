/*
 * Converts single characters by calling Windows for each one. Make checks that the code page
 * exists and gathers its properties, which the object then keeps unchanged. Decode finds a
 * character's length from its lead byte, then lets the system convert exactly that many bytes;
 * Encode reports whether the result is exact, a best fit or impossible. UTF-8 takes its own branch
 * in both. EncodeExactRun repeats Encode for as long as the results are exact and fit.
 */
#include "system_charset.h"

#include <cstring>

namespace platform {
namespace {

bool IsHigh(wchar_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLow(wchar_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

} // namespace

const SystemCharset* SystemCharset::Make(UINT codePage) {
    CPINFOEXW info{};
    if (!GetCPInfoExW(codePage, 0, &info)) {
        return nullptr;
    }
    // The object is allocated with new and returned as a plain pointer, so its release is up to
    // the caller.
    return new SystemCharset(codePage, info);
}

SystemCharset::SystemCharset(UINT codePage, const CPINFOEXW& info)
    : codePage_(codePage), utf8_(codePage == CP_UTF8),
      maxBytes_(static_cast<int>(info.MaxCharSize)),
      replacement_(utf8_ ? "\xEF\xBF\xBD" : reinterpret_cast<const char*>(info.DefaultChar)),
      replacementUnit_(info.UnicodeDefaultChar) {}

bool SystemCharset::IsLeadByte(unsigned char byte) const {
    // UTF-8 answers false even for bytes that begin a longer sequence: the term is kept for
    // double-byte code pages.
    return !utf8_ && IsDBCSLeadByteEx(codePage_, byte);
}

int SystemCharset::SequenceLength(unsigned char lead) const {
    if (utf8_) {
        // A byte that cannot begin a character is one undefined byte.
        return lead >= 0xF5 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    }
    return IsLeadByte(lead) ? 2 : 1;
}

Decoded SystemCharset::Decode(const unsigned char* p, const unsigned char* end) const {
    const int length = SequenceLength(*p);
    if (utf8_) {
        // A sequence broken off by a byte that does not continue it is undefined up to there.
        for (int i = 1; i < length && p + i < end; ++i) {
            // Checks just the bytes at hand. E2 41 is invalid after 1 byte, so the 41 is decoded
            // by itself next, while E2 82 at the end of the input passes and is reported below as
            // incomplete.
            if ((p[i] & 0xC0) != 0x80) {
                return {Decoded::Status::Invalid, i, 0, {}};
            }
        }
    }
    if (end - p < length) {
        return {Decoded::Status::Incomplete, static_cast<int>(end - p), 0, {}};
    }
    Decoded decoded{Decoded::Status::Ok, length, 0, {}};
    decoded.units = MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS,
                                        reinterpret_cast<const char*>(p), length, decoded.text, 2);
    if (decoded.units <= 0) {
        // The bytes have the right shape but no meaning, as E0 80 80 in UTF-8. There one byte is
        // given up and decoding resumes at the next; a double-byte pair is given up whole.
        return {Decoded::Status::Invalid, utf8_ ? 1 : length, 0, {}};
    }
    return decoded;
}

Encoded SystemCharset::Encode(const wchar_t* p, const wchar_t* end) const {
    int units = 1;
    // Only UTF-8 joins a surrogate pair; the other code pages take each unit by itself, and
    // a surrogate half is a character they lack.
    if (utf8_ && IsHigh(*p)) {
        if (p + 1 == end) {
            // Nothing is consumed, so the caller can offer the high half again once more text has
            // come.
            return {Encoded::Status::Incomplete, 0, 0, {}};
        }
        units = IsLow(p[1]) ? 2 : 1;
    }
    Encoded encoded{Encoded::Status::Exact, units, 0, {}};
    if (utf8_) {
        // The strict flag makes a lone surrogate fail instead of becoming a replacement character.
        // The last two arguments must be null for UTF-8.
        encoded.bytes = WideCharToMultiByte(codePage_, WC_ERR_INVALID_CHARS, p, units, encoded.text,
                                            4, nullptr, nullptr);
        if (encoded.bytes <= 0) {
            return {Encoded::Status::Unmappable, units, 0, {}};
        }
        return encoded;
    }
    BOOL usedDefault = FALSE;
    // The first attempt forbids lookalikes, so success without the default character means an
    // exact mapping. The second attempt allows them, and what succeeds only there is marked
    // BestFit.
    encoded.bytes = WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, p, units, encoded.text, 4,
                                        nullptr, &usedDefault);
    if (encoded.bytes > 0 && !usedDefault) {
        return encoded;
    }
    usedDefault = FALSE;
    encoded.bytes =
        WideCharToMultiByte(codePage_, 0, p, units, encoded.text, 4, nullptr, &usedDefault);
    if (encoded.bytes > 0 && !usedDefault) {
        encoded.status = Encoded::Status::BestFit;
        return encoded;
    }
    return {Encoded::Status::Unmappable, units, 0, {}};
}

void SystemCharset::EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                                   char* toEnd) const {
    while (from < fromEnd) {
        const Encoded encoded = Encode(from, fromEnd);
        // Both pointers move only after a whole character has been copied, so on return they mark
        // the same place in the text. The character that stopped the run is left for the caller to
        // handle.
        if (encoded.status != Encoded::Status::Exact || toEnd - to < encoded.bytes) {
            return;
        }
        std::memcpy(to, encoded.text, static_cast<std::size_t>(encoded.bytes));
        to += encoded.bytes;
        from += encoded.consumed;
    }
}

} // namespace platform
