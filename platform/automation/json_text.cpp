/*
 * Builds quoted JSON literals from UTF-16: JsonString joins surrogate pairs and passes whole
 * characters to AppendUnit, which escapes quotes, backslashes and control characters and writes
 * the rest as UTF-8. UTF-8 input is widened first, so both overloads follow the same rules.
 */
#include "automation/json_text.h"

#include "platform/utf16.h"
#include "platform/utf8.h"

#include <cstdio>

namespace platform::ui {
namespace {

void Escape(std::string& out, unsigned unit) {
    // Six characters and the NUL fit in 8 bytes because the mask holds the value to four hex
    // digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", unit & 0xFFFF);
    out += buffer;
}

void AppendUnit(std::string& out, char32_t ch) {
    switch (ch) {
    case U'"':
        out += "\\\"";
        return;
    case U'\\':
        out += "\\\\";
        return;
    case U'\n':
        out += "\\n";
        return;
    case U'\r':
        out += "\\r";
        return;
    case U'\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (ch < 0x20 || ch == 0x7F) {
        Escape(out, static_cast<unsigned>(ch));
        return;
    }
    std::wstring character;
    AppendCharacter(character, ch);
    out += platform::WideToUtf8(character);
}

} // namespace

std::string JsonString(std::wstring_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char32_t>(text[i]) & 0xFFFF;
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUnit(out, JoinSurrogates(unit, static_cast<char32_t>(text[++i]) & 0xFFFF));
        } else if (IsSurrogate(unit)) {
            // A lone half has no valid UTF-8 form, so it goes out as an escape and bypasses
            // AppendUnit.
            Escape(out, static_cast<unsigned>(unit)); // a lone half of a pair
        } else {
            AppendUnit(out, unit);
        }
    }
    return out + "\"";
}

std::string JsonString(std::string_view utf8) {
    return JsonString(platform::Utf8ToWide(utf8));
}

} // namespace platform::ui
