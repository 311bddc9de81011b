/*
 * Draws a top-level window's background, border and the parts set into the border, and tells where
 * its close box is. PaintFrame works in coordinates local to the window's corner, and the later
 * parts overwrite the border cells drawn first. The mouse router compares clicks with CloseBoxOf,
 * so its position must stay in step with the drawn box.
 */
#include "system/frame_painter.h"

#include "core/geometry.h"
#include "core/icon_table.h"
#include "screen/theme.h"
#include "platform/painter.h"

namespace platform::ui {

const wchar_t* const kResizeHint = L" Alt+\x2190\x2191\x2192\x2193 size ";

POINT CloseBoxOf(const WindowObject& window) {
    if (!window.HasFrame() || (window.style & WS_SYSMENU) == 0) {
        return POINT{-1, -1};
    }
    const RECT r = ScreenRectOf(window);
    // The x of "[x]", which PaintFrame starts at right - 4. For a window over columns 10-49, right
    // is 50 and the x is at 47.
    return POINT{r.right - 3, r.top};
}

void PaintFrame(const WindowObject& window, CellBuffer& buffer, const RECT& clip, bool active) {
    const RECT screen = ScreenRectOf(window);
    Painter painter(buffer, clip, POINT{screen.left, screen.top});
    const RECT local{0, 0, screen.right - screen.left, screen.bottom - screen.top};
    painter.Fill(local, theme::kWindow);
    if (!window.HasFrame()) {
        return;
    }
    painter.Frame(local, active ? FrameKind::Double : FrameKind::Single, theme::kFrame);
    int x = 2;
    if (const IconData* icon = FindIcon(window.smallIcon ? window.smallIcon : window.bigIcon)) {
        x += painter.Text(x, 0, icon->glyph, theme::kCaption, 4);
    }
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a test for nonzero would also accept a
    // window with just a border.
    if ((window.style & WS_CAPTION) == WS_CAPTION && !window.text.empty()) {
        // The 6 columns keep the title off the close box and corner. With right 40 and x 2, room
        // is 32: a space at 2, text in 3-32, a space at 33, and the box from 36.
        const int room = local.right - x - 6;
        if (room > 2) {
            painter.Put(x, 0, U' ', theme::kCaption);
            x += 1 + painter.Text(x + 1, 0, window.text, theme::kCaption, room - 2);
            painter.Put(x, 0, U' ', theme::kCaption);
        }
    }
    if ((window.style & WS_SYSMENU) != 0 && local.right >= 8) {
        painter.Text(local.right - 4, 0, L"[x]", theme::kCaption);
    }
    if ((window.style & WS_THICKFRAME) != 0 && local.right > 20) {
        // At 21 columns, the narrowest that gets here, the limit is 17 and the hint takes 15.
        painter.Text(2, local.bottom - 1, kResizeHint, theme::kHint, local.right - 4);
    }
}

} // namespace platform::ui
