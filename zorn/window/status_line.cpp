/*
 * Shortens a line by growing a head from the left and a tail from the right, whole characters at a
 * time, until the cells run out.
 */
#include "status_line.h"

#include "platform/painter.h"
#include "platform/utf16.h"

namespace zorn {

std::wstring ShortenInTheMiddle(std::wstring_view line, int columns) {
    using platform::ui::TextWidth;
    if (TextWidth(line) <= columns) {
        return std::wstring(line);
    }
    if (columns <= 0) {
        return {};
    }
    const int room = columns - 1; // the ellipsis takes a cell
    std::size_t head = 0;
    int headWidth = 0;
    while (head < line.size()) {
        const std::size_t next = platform::NextBoundary(line, head);
        const int width = TextWidth(line.substr(head, next - head));
        // With 10 columns, 9 are left beside the ellipsis: the head takes up to 4 and the tail the
        // other 5.
        if (headWidth + width > room / 2) {
            break;
        }
        head = next;
        headWidth += width;
    }
    std::size_t tail = line.size();
    int tailWidth = 0;
    while (tail > head) {
        const std::size_t previous = platform::PreviousBoundary(line, tail);
        const int width = TextWidth(line.substr(previous, tail - previous));
        // Measured against the head's real width, so cells a wide character couldn't use in the
        // head go to the tail.
        if (headWidth + tailWidth + width > room) {
            break;
        }
        tail = previous;
        tailWidth += width;
    }
    return std::wstring(line.substr(0, head)) + L'\u2026' + std::wstring(line.substr(tail));
}

} // namespace zorn
