/*
 * Writes text as a quoted JSON string in UTF-8. The wide overload does the work, joining surrogate
 * pairs into code points before AppendUnit escapes or encodes them; the UTF-8 overload converts to
 * wide text and calls it.
 */
#include "headless/json_text.h"

#include "platform/utf8.h"

#include <cstdio>

namespace platform::ui {
namespace {

void Escape(std::string& out, unsigned unit) {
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
    const wchar_t one[2] = {static_cast<wchar_t>(ch), 0};
    if (ch >= 0x10000) {
        // Split into surrogates again for the converter, which takes wide text: 0x1F600 gives v =
        // 0xF600 and the pair D83D DE00.
        const char32_t v = ch - 0x10000;
        const wchar_t pair[2] = {static_cast<wchar_t>(0xD800 + (v >> 10)),
                                 static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
        out += platform::WideToUtf8(std::wstring_view(pair, 2));
        return;
    }
    out += platform::WideToUtf8(std::wstring_view(one, 1));
}

} // namespace

std::string JsonString(std::wstring_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mask keeps one 16-bit unit even where wchar_t is wider or signed.
        const auto unit = static_cast<char32_t>(text[i]) & 0xFFFF;
        // A high half counts as a pair only with a low half right after it; the ++i below consumes
        // that second unit.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            AppendUnit(out, 0x10000 + ((unit - 0xD800) << 10) +
                                ((static_cast<char32_t>(text[++i]) & 0xFFFF) - 0xDC00));
        } else if (unit >= 0xD800 && unit < 0xE000) {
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
