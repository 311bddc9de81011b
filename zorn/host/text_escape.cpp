/*
 * Converts between wide text and printable ASCII with backslash escapes, in two functions that
 * mirror each other. EscapeText accepts any element; UnescapeText is strict and gives up on the
 * whole text at the first fault. The reader needs no `structural` flag, since those characters are
 * read both bare and escaped.
 */
#include "text_escape.h"

#include "platform/utf16.h"
#include "zorn/escape_sequences.h"

namespace zorn {
namespace {

bool IsPrintableAscii(char32_t c) {
    return c >= 0x20 && c < 0x7F;
}

bool IsStructural(char32_t c) {
    return c == U'=' || c == U'[' || c == U']' || c == U'#';
}

// An element beyond 16 bits breaks the code-unit rule; it is written as the pair it stands
// for, so that it reads back in the proper form.
void AppendCharacterEscape(std::string& out, char32_t c) {
    // U+1F600, for example, is written as the units D83D and DE00. A value above 0x10FFFF is no
    // code point and becomes the replacement character, so that one does not come back as it was.
    if (c <= 0xFFFF) {
        AppendUnitEscape(out, c);
    } else if (c <= 0x10FFFF) {
        AppendUnitEscape(out, platform::HighSurrogateOf(c));
        AppendUnitEscape(out, platform::LowSurrogateOf(c));
    } else {
        AppendUnitEscape(out, 0xFFFD);
    }
}

} // namespace

std::string EscapeText(std::wstring_view text, bool structural) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t element : text) {
        const auto c = static_cast<char32_t>(element);
        // A backslash is itself printable, so without this branch it would be written bare and
        // read back as the start of an escape.
        if (c == U'\\') {
            out += "\\\\";
        } else if (c == U'\n') {
            out += "\\n";
        } else if (c == U'\r') {
            out += "\\r";
        } else if (c == U'\t') {
            out += "\\t";
        } else if (!IsPrintableAscii(c) || (structural && IsStructural(c))) {
            AppendCharacterEscape(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::wstring> UnescapeText(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsPrintableAscii(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        if (c != '\\') {
            out += static_cast<wchar_t>(c);
            continue;
        }
        // Steps from the backslash to its letter; a backslash that ends the text has none.
        if (++i >= text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += L'\\';
            break;
        case 'n':
            out += L'\n';
            break;
        case 'r':
            out += L'\r';
            break;
        case 't':
            out += L'\t';
            break;
        case 'u': {
            const auto unit = ReadUnitEscape(text.substr(i + 1));
            if (!unit) {
                return std::nullopt;
            }
            out += *unit;
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace zorn
