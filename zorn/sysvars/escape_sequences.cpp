/*
 * Writes and reads the backslash escapes one character at a time. The narrow and wide overloads
 * forward to the same templates, so both widths follow one set of rules. The named escapes come
 * from the host's script functions, whose zero result is turned into an empty optional here.
 */
#include "zorn/escape_sequences.h"

#include "ixscript.h"

namespace zorn {
namespace {

// The host's escaped forms are ASCII, in narrow and in wide text alike.
template <class Char> void AppendHexUnit(std::basic_string<Char>& out, std::uint32_t unit) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out += static_cast<Char>('\\');
    out += static_cast<Char>('u');
    // Takes four bits at a time from the top, so leading zeros are kept: 0x3D is written as 003D.
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += static_cast<Char>(kHexDigits[(unit >> shift) & 0xF]);
    }
}

template <class Char> int HexValue(Char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A' + 10);
    }
    // No digit has this value, so a negative result is a clear sign of a character that is not
    // hexadecimal.
    return -1;
}

// Looks at the first four characters only and ignores what follows; the caller has to step over
// the digits itself.
template <class Char> std::optional<wchar_t> ReadHexUnit(std::basic_string_view<Char> digits) {
    if (digits.size() < 4) {
        return std::nullopt;
    }
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexValue(digits[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up by four bits: "003D" runs through 0, 0, 3 and ends
        // at 0x3D.
        unit = unit << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<wchar_t>(unit);
}

} // namespace

std::optional<wchar_t> NamedEscape(wchar_t letter) {
    if (const wchar_t character = IxScriptEscapeCharacter(letter)) {
        return character;
    }
    return std::nullopt;
}

std::optional<wchar_t> EscapeLetter(wchar_t character) {
    if (const wchar_t letter = IxScriptEscapeLetter(character)) {
        return letter;
    }
    return std::nullopt;
}

void AppendUnitEscape(std::wstring& out, std::uint32_t unit) {
    AppendHexUnit(out, unit);
}

void AppendUnitEscape(std::string& out, std::uint32_t unit) {
    AppendHexUnit(out, unit);
}

std::optional<wchar_t> ReadUnitEscape(std::wstring_view digits) {
    return ReadHexUnit(digits);
}

std::optional<wchar_t> ReadUnitEscape(std::string_view digits) {
    return ReadHexUnit(digits);
}

} // namespace zorn
