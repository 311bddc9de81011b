/*
 * Finds one line break at a time: a caller passes each result as the next start until it gets the
 * line's size. Columns count from 0 at each start, and the width of a character comes from the
 * caller's advance function.
 */
#include "wrapping/line_breaks.h"

#include "platform/utf16.h"

namespace platform::ui {

bool IsBlank(char32_t ch) {
    return ch == U' ' || ch == U'\t';
}

std::size_t NextLineStart(std::wstring_view line, std::size_t start, int width,
                          const ColumnAdvance& advance) {
    int column = 0;
    std::size_t afterBlanks = start; // the last place where a word begins
    bool inBlanks = false;
    for (std::size_t i = start; i < line.size();) {
        const std::size_t at = i;
        const char32_t ch = DecodeNext(line, i);
        if (IsBlank(ch)) {
            inBlanks = true; // blanks may hang past the edge
            column = advance(column, ch);
            continue;
        }
        if (inBlanks) {
            afterBlanks = at;
            inBlanks = false;
        }
        const int next = advance(column, ch);
        // With one column a character and width 4, "ab cd" overflows at "d" and returns 3, the
        // start of "cd"; "abcdef" returns 4. The test against start guarantees progress.
        if (next > width && at > start) {
            return afterBlanks > start ? afterBlanks : at;
        }
        column = next;
    }
    return line.size();
}

} // namespace platform::ui
