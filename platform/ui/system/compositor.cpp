/*
 * Paints the windows bottom to top into a scratch buffer, then copies the result cell by cell into
 * the lasting screen buffer, so that unchanged rows stay unflagged when the display presents it.
 * PaintTree does one window and its children, sending WM_PAINT with a Painter. Window code runs in
 * the middle of this, so handles are looked up again and lists are copied before they are walked.
 */
#include "core/geometry.h"
#include "core/window_table.h"
#include "screen/theme.h"
#include "system/frame_painter.h"
#include "system/too_small_notice.h"
#include "platform/painter.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <algorithm>

namespace platform::ui {
namespace {

// Lives between refreshes, as its old content is what the next composition is compared with. It
// starts empty and RefreshScreen gives it the display's size.
CellBuffer& ScreenBuffer() {
    static CellBuffer screen(0, 0);
    return screen;
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{};
    IntersectRect(&r, &a, &b);
    return r;
}

// Parents paint before their children, which then draw over them. A child is clipped to its
// parent's client area and a top-level window to the screen; a hidden window hides its whole
// subtree.
void PaintTree(HWND handle, CellBuffer& buffer, const RECT& clip, bool active) {
    WindowObject* w = FindWindowObject(handle);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0) {
        return;
    }
    const RECT outer = Intersect(ScreenRectOf(*w), clip);
    if (IsRectEmpty(&outer)) {
        return;
    }
    if (!w->IsChild()) {
        PaintFrame(*w, buffer, outer, active);
    }
    const POINT origin = ClientOriginOf(*w);
    const SIZE size = ClientSizeOf(*w);
    const RECT client =
        Intersect(outer, RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy});
    Painter painter(buffer, client, origin);
    // The painter is a local passed by address: a handler may use it during WM_PAINT but must not
    // keep it.
    SendMessageW(handle, WM_PAINT, reinterpret_cast<WPARAM>(&painter), 0);
    // The handler may have destroyed the window, so the old pointer must not be used again.
    w = FindWindowObject(handle);
    if (w == nullptr) {
        return;
    }
    // A copy, as a child's WM_PAINT may change the list; a child destroyed meanwhile is skipped by
    // the lookup in PaintTree.
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        PaintTree(child, buffer, client, active);
    }
}

// A top-level window hides the cursor that a window below it put where it is drawn: only a
// caret in sight shows, also when a window below has taken the focus back.
void PaintTopLevel(HWND handle, CellBuffer& buffer, const RECT& clip, bool active) {
    const POINT below{buffer.cursorX, buffer.cursorY};
    buffer.cursorX = -1;
    buffer.cursorY = -1;
    PaintTree(handle, buffer, clip, active);
    // The window placed a caret of its own, which replaces the one below.
    if (buffer.cursorX >= 0) {
        return;
    }
    const WindowObject* w = FindWindowObject(handle);
    const RECT drawn =
        w != nullptr && (w->style & WS_VISIBLE) != 0 ? Intersect(ScreenRectOf(*w), clip) : RECT{};
    // With the caret below at (10, 5), a window over columns 5-30 and rows 3-12 keeps it hidden,
    // and one elsewhere lets it return. A window that is hidden or gone has an empty rectangle and
    // covers nothing.
    if (!PtInRect(&drawn, below)) {
        buffer.cursorX = below.x;
        buffer.cursorY = below.y;
    }
}

void PaintWindows(CellBuffer& buffer) {
    const RECT all{0, 0, buffer.width(), buffer.height()};
    const HWND top = TopmostWindow();
    if (HWND host = HostWindow()) {
        // The host goes first, beneath the others, and counts as active only while no other window
        // is on top.
        PaintTree(host, buffer, all, top == nullptr);
    }
    const std::vector<HWND> windows = WindowTable::Instance().TopLevel();
    for (HWND window : windows) {
        if (window != HostWindow()) {
            PaintTopLevel(window, buffer, all, window == top);
        }
    }
}

void Compose(CellBuffer& target) {
    // Kept between calls to save the allocation. All calls share it, so painting must not start
    // another composition.
    static CellBuffer scratch(0, 0);
    if (scratch.width() != target.width() || scratch.height() != target.height()) {
        scratch.Resize(target.width(), target.height());
    }
    Cell blank;
    scratch.Clear(blank);
    scratch.cursorX = -1;
    scratch.cursorY = -1;
    if (const auto needed = NeededScreen(SIZE{target.width(), target.height()})) {
        PaintTooSmallNotice(scratch, *needed);
    } else {
        PaintWindows(scratch);
    }
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Clearing and painting the target directly would flag rows that end up with the same
            // content as before.
            target.Put(x, y, scratch.At(x, y));
        }
    }
    target.cursorX = scratch.cursorX;
    target.cursorY = scratch.cursorY;
}

} // namespace

const CellBuffer& Screen() {
    return ScreenBuffer();
}

void RefreshScreen() {
    Display& display = CurrentDisplay();
    CellBuffer& screen = ScreenBuffer();
    if (screen.width() != display.width() || screen.height() != display.height()) {
        // Resizing flags all rows, so the whole screen is sent anew.
        screen.Resize(display.width(), display.height());
    }
    Compose(screen);
    display.Present(screen);
}

} // namespace platform::ui
