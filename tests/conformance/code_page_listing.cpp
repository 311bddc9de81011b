/*
 * Builds the listings by looping over inputs in a fixed order and handing each one to ListBytes or
 * ListUnits, which call the platform's conversion function and append one line. Digest then
 * reduces such a text to one number. Every character counts in it, so a change to the order,
 * spacing or hex format here makes digests recorded earlier useless.
 */
#include "code_page_listing.h"

#include <cstdio>

namespace conformance {
namespace {

// UTF-8 is counted in because DecodingListing needs the two-byte loop for it too.
bool IsDoubleByte(UINT codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
           codePage == CP_UTF8;
}

void AppendHex(std::string& out, unsigned value, int digits) {
    // Room for the eight hex digits of a 32-bit value and the null. The width is a minimum: 0xA
    // with two digits gives "0A", and error 1113 with one digit still gives "459".
    char text[12];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    out += text;
}

void ListBytes(std::string& out, UINT codePage, const char* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        // Without the cast a signed char such as 0x82 would print as FFFFFF82.
        AppendHex(out, static_cast<unsigned char>(bytes[i]), 2);
        out += ' ';
    }
    out += '>';
    wchar_t wide[8];
    const int units = MultiByteToWideChar(codePage, 0, bytes, count, wide, 8);
    for (int i = 0; i < units; ++i) {
        out += ' ';
        AppendHex(out, static_cast<unsigned>(wide[i]), 4);
    }
    if (units == 0) {
        out += " error ";
        // Read before the strict call below, which may set another error.
        AppendHex(out, static_cast<unsigned>(GetLastError()), 1);
    }
    // Only success or failure matters here; the call may overwrite the units, which are already
    // written out.
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, count, wide, 8) == 0) {
        out += " !";
    }
    out += '\n';
}

void ListUnits(std::string& out, UINT codePage, const wchar_t* units, int count) {
    for (int i = 0; i < count; ++i) {
        AppendHex(out, static_cast<unsigned>(units[i]), 4);
        out += ' ';
    }
    out += '>';
    const bool utf8 = codePage == CP_UTF8;
    const DWORD strict = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    // Both passes share one line: U+0100 in 1252 gives "0100 > 41 | 3F used |", the best fit A
    // first and then the default character.
    for (const DWORD flags : {DWORD{0}, strict}) {
        char bytes[8];
        BOOL used = FALSE;
        // With UTF-8 the call fails if it is given a pointer for the used-default report, so there
        // the flag stays FALSE.
        const int length = WideCharToMultiByte(codePage, flags, units, count, bytes, 8, nullptr,
                                               utf8 ? nullptr : &used);
        for (int i = 0; i < length; ++i) {
            out += ' ';
            AppendHex(out, static_cast<unsigned char>(bytes[i]), 2);
        }
        if (length == 0) {
            out += " error ";
            AppendHex(out, static_cast<unsigned>(GetLastError()), 1);
        }
        out += used ? " used |" : " |";
    }
    out += '\n';
}

} // namespace

const std::vector<UINT>& ListedCodePages() {
    // The conformance test compares this order with its reference table entry by entry.
    static const std::vector<UINT> pages = {874,  932,  936,  949,  950,  1250, 1251,   1252,
                                            1253, 1254, 1255, 1256, 1257, 1258, CP_UTF8};
    return pages;
}

std::string DecodingListing(UINT codePage) {
    std::string out;
    out += "lead";
    for (int byte = 0; byte < 256; ++byte) {
        if (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte))) {
            out += ' ';
            AppendHex(out, static_cast<unsigned>(byte), 2);
        }
    }
    out += '\n';
    for (int byte = 0; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        ListBytes(out, codePage, &single, 1);
    }
    if (!IsDoubleByte(codePage)) {
        return out;
    }
    // Lower bytes are whole characters by themselves, so pairs after them would add nothing.
    for (int lead = 0x80; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            ListBytes(out, codePage, pair, 2);
        }
    }
    if (codePage == CP_UTF8) {
        for (int lead = 0xE0; lead < 0xF0; ++lead) {
            for (int second = 0x80; second < 0xC0; ++second) {
                // One byte that cannot continue a sequence, then the lowest and highest that can.
                for (const int third : {0x41, 0x80, 0xBF}) {
                    const char bytes[3] = {static_cast<char>(lead), static_cast<char>(second),
                                           static_cast<char>(third)};
                    ListBytes(out, codePage, bytes, 3);
                }
            }
        }
    }
    return out;
}

std::string EncodingListing(UINT codePage) {
    std::string out;
    // The counter is wider than a 16-bit wchar_t, which would wrap at 0xFFFF and never end the
    // loop.
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const wchar_t one = static_cast<wchar_t>(unit);
        ListUnits(out, codePage, &one, 1);
    }
    // Three valid surrogate pairs, then a reversed pair, a high surrogate before a letter and a
    // low one after a letter.
    const wchar_t pairs[][2] = {{0xD800, 0xDC00}, {0xD83D, 0xDE00}, {0xDBFF, 0xDFFF},
                                {0xDC00, 0xD800}, {0xD800, 0x0041}, {0x0041, 0xDC00}};
    for (const auto& pair : pairs) {
        ListUnits(out, codePage, pair, 2);
    }
    return out;
}

std::uint64_t Digest(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

} // namespace conformance
