/*
 * Splits text at its line breaks and then breaks each line that is wider than the given width,
 * preferably at a blank. WrapText drives both steps and passes lines that fit through unchanged.
 * WithoutMnemonics stands apart and only removes the ampersand marks.
 */
#include "text/wrap.h"

#include "text/utf16.h"
#include "win/painter.h"

namespace platform::ui {
namespace {

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    // Starting with one line makes empty text give one empty line, and "a\n" give "a" and an empty
    // line.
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
    std::size_t start = 0;
    while (start < line.size()) {
        int columns = 0;
        std::size_t i = start;
        std::size_t lastBlank = std::wstring::npos;
        while (i < line.size()) {
            std::size_t next = i;
            const int w = CharWidth(DecodeNext(line, next));
            // The first character is taken even when it is wider than the width; otherwise the
            // loop would never advance.
            if (columns + w > width && i > start) {
                break;
            }
            if (line[i] == L' ') {
                lastBlank = i;
            }
            columns += w;
            i = next;
        }
        if (i >= line.size()) {
            out.push_back(line.substr(start));
            return;
        }
        // With width 6, "ab cd ef" stops at the "e", breaks at the blank at index 5 and gives "ab
        // cd" and "ef". Without a blank after the start, the word is cut at i.
        std::size_t end = lastBlank != std::wstring::npos && lastBlank > start ? lastBlank : i;
        out.push_back(line.substr(start, end - start));
        start = end;
        while (start < line.size() && line[start] == L' ') {
            ++start;
        }
    }
}

} // namespace

std::vector<std::wstring> WrapText(std::wstring_view text, int width, bool wrap) {
    std::vector<std::wstring> out;
    for (const std::wstring& line : SplitLines(text)) {
        if (!wrap || width <= 0 || TextWidth(line) <= width) {
            out.push_back(line);
        } else {
            WrapLine(line, width, out);
        }
    }
    return out;
}

std::wstring WithoutMnemonics(std::wstring_view text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the mark and copying what follows unexamined turns "&&" into "&". An ampersand
        // at the very end marks nothing and is kept.
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

} // namespace platform::ui
