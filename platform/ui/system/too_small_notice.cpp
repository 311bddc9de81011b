/*
 * Decides whether the visible windows fit on a screen and, when they do not, draws a centred
 * message that gives the size needed and the size there is. NeededScreen returns nothing when all
 * fit. Its result is meant for PaintTooSmallNotice, which takes the present size from the buffer
 * itself.
 */
#include "system/too_small_notice.h"

#include "core/window_table.h"
#include "screen/theme.h"
#include "platform/painter.h"
#include "platform/window_system.h"
#include "wrapping/wrap.h"

#include <algorithm>
#include <string>

namespace platform::ui {

std::optional<SIZE> NeededScreen(const SIZE& screen) {
    SIZE needed{0, 0};
    for (HWND handle : WindowTable::Instance().TopLevel()) {
        const WindowObject* w = FindWindowObject(handle);
        if (w == nullptr || handle == HostWindow() || (w->style & WS_VISIBLE) == 0) {
            continue;
        }
        // Width and height are maximised apart, and positions do not count: windows of 90x10 and
        // 40x30 together need 90x30.
        needed.cx = std::max<LONG>(needed.cx, w->rect.right - w->rect.left);
        needed.cy = std::max<LONG>(needed.cy, w->rect.bottom - w->rect.top);
    }
    if (needed.cx <= screen.cx && needed.cy <= screen.cy) {
        return std::nullopt;
    }
    return needed;
}

void PaintTooSmallNotice(CellBuffer& buffer, const SIZE& needed) {
    const auto size = [](long width, long height) {
        return std::to_wstring(width) + L"x" + std::to_wstring(height);
    };
    const std::wstring text = L"Terminal too small:\nneed " + size(needed.cx, needed.cy) +
                              L", have " + size(buffer.width(), buffer.height());
    const std::vector<std::wstring> lines = WrapText(text, buffer.width());
    Painter painter(buffer, RECT{0, 0, buffer.width(), buffer.height()}, POINT{0, 0});
    // Two lines on 25 rows start at row 11. With more lines than rows the difference is negative,
    // and the text starts at row 0 so that its beginning stays visible.
    const int top = std::max(0, (buffer.height() - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = std::max(0, (buffer.width() - TextWidth(lines[i])) / 2);
        painter.Text(x, top + static_cast<int>(i), lines[i], theme::kText);
    }
    buffer.cursorX = -1;
    buffer.cursorY = -1;
}

} // namespace platform::ui
