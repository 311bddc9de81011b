/*
 * Turns text into display lines and separates mnemonic marks from shown text. WrapText splits at
 * line breaks, keeps lines that fit as they are, and hands wider ones to WrapLine, which asks
 * NextLineStart for each break. WithoutMnemonics is ParseMnemonic without the position, so the two
 * agree on what is shown.
 */
#include "wrapping/wrap.h"

#include "platform/painter.h"
#include "wrapping/line_breaks.h"

namespace platform::ui {
namespace {

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

void WrapLine(const std::wstring& line, int width, std::vector<std::wstring>& out) {
    const ColumnAdvance advance = [](int column, char32_t ch) { return column + CharWidth(ch); };
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t next = NextLineStart(line, start, width, advance);
        std::size_t end = next;
        // With width 4, "ab cd" has its next start at 3; trimming gives "ab", and "cd" follows.
        // Tabs are not trimmed, and a piece made up of spaces becomes an empty line.
        while (end > start && line[end - 1] == L' ') {
            --end; // the blanks at a break are not shown
        }
        out.push_back(line.substr(start, end - start));
        start = next;
    }
}

} // namespace

std::vector<std::wstring> WrapText(std::wstring_view text, int width, bool wrap) {
    std::vector<std::wstring> out;
    for (const std::wstring& line : SplitLines(text)) {
        // A width of zero or less turns wrapping off, so WrapLine gets only positive widths.
        if (!wrap || width <= 0 || TextWidth(line) <= width) {
            out.push_back(line);
        } else {
            WrapLine(line, width, out);
        }
    }
    return out;
}

ShownText ParseMnemonic(std::wstring_view text) {
    ShownText shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
            // The position is an index into the shown text, not the source: "A&&B &Cut" shows "A&B
            // Cut" with its mnemonic at 4. Later marks are removed but do not change it.
            if (text[i] != L'&' && shown.mnemonic == std::wstring::npos) {
                shown.mnemonic = shown.text.size();
            }
        }
        shown.text += text[i];
    }
    return shown;
}

std::wstring WithoutMnemonics(std::wstring_view text) {
    return ParseMnemonic(text).text;
}

} // namespace platform::ui
