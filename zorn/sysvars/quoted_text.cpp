/*
 * Puts text into a quoted ASCII line and takes it out again. QuoteText chooses for each character
 * a letter escape, the character itself or a hexadecimal escape, in that order. UnquoteText walks
 * the body once and gives up at the first malformed part, so no partial text is returned.
 */
#include "quoted_text.h"

#include "zorn/escape_sequences.h"

namespace zorn::vars {

std::wstring QuoteText(std::wstring_view text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        // Must come before the printable test, since the backslash and the double quote are
        // printable themselves.
        if (const std::optional<wchar_t> letter = EscapeLetter(c)) {
            out += L'\\';
            out += *letter;
        } else if (c >= 0x20 && c < 0x7F && c != L'=') {
            out += c;
        } else {
            AppendUnitEscape(out, static_cast<std::uint32_t>(c));
        }
    }
    out += L'"';
    return out;
}

std::optional<std::wstring> UnquoteText(std::wstring_view quoted) {
    // The size check stops a lone quote from counting as both the opening and the closing one.
    if (quoted.size() < 2 || quoted.front() != L'"' || quoted.back() != L'"') {
        return std::nullopt;
    }
    const std::wstring_view body = quoted.substr(1, quoted.size() - 2);
    std::wstring text;
    text.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const wchar_t c = body[i];
        if (c == L'"' || c == L'\0') {
            return std::nullopt;
        }
        if (c != L'\\') {
            text += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the end of the body has
        // none.
        if (++i == body.size()) {
            return std::nullopt;
        }
        if (body[i] == L'u') {
            const std::optional<wchar_t> unit = ReadUnitEscape(body.substr(i + 1));
            if (!unit || *unit == L'\0') {
                return std::nullopt;
            }
            text += *unit;
            // `i` stands on the "u", so this reaches the last digit and the loop's own step moves
            // past it.
            i += 4;
        } else if (const std::optional<wchar_t> named = NamedEscape(body[i])) {
            text += *named;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

} // namespace zorn::vars
