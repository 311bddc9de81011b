/*
 * Implements the static control, which shows a text or an icon and can report clicks to its
 * parent. StaticProc looks up the window and its StaticState for each message, answers icon, click
 * and paint messages itself and leaves the others to DefWindowProcW. The text and style come from
 * the window object; the state holds just the icon handle. RegisterStaticClass ties the procedure
 * to the class name, along with a factory for the state.
 */
#include "controls/command_notification.h"
#include "core/builtin_classes.h"
#include "core/icon_table.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "platform/painter.h"
#include "screen/theme.h"
#include "win/controls.h"
#include "win/window.h"
#include "wrapping/wrap.h"

using namespace platform::ui;

namespace {

struct StaticState : ClassStateOf<StaticState> {
    HICON icon = nullptr;
};

void Paint(const WindowObject& w, const StaticState& state, Painter& painter) {
    const int width = w.rect.right - w.rect.left;
    const int height = w.rect.bottom - w.rect.top;
    const CellStyle style = (w.style & WS_DISABLED) != 0 ? theme::kDisabled : theme::kText;
    // The kind is one value in the low bits, so it is compared whole, while SS_NOPREFIX and
    // SS_NOTIFY are separate bits.
    const DWORD kind = w.style & 0x1F;
    if (kind == SS_ICON) {
        // An icon control shows no text, even when its icon is not found.
        if (const IconData* icon = FindIcon(state.icon)) {
            painter.Text(0, 0, icon->glyph, style, width);
        }
        return;
    }
    const ShownText shown =
        (w.style & SS_NOPREFIX) != 0 ? ShownText{w.text} : ParseMnemonic(w.text);
    const auto lines = WrapText(shown.text, width, kind != SS_LEFTNOWORDWRAP);
    std::size_t offset = 0; // where the line starts in the shown text, to find the mnemonic
    for (int row = 0; row < height && row < static_cast<int>(lines.size()); ++row) {
        const std::wstring& line = lines[static_cast<std::size_t>(row)];
        // The wrapped lines carry no positions, so each is looked up again, from the end of the
        // one before, so that equal lines match in turn. For "go go" split into two lines, the
        // second is found at 3; a mnemonic at 3 is then marked at 0 of that line. A line not found
        // counts as lying at the text's end.
        const std::size_t at = std::min(shown.text.find(line, offset), shown.text.size());
        offset = at + line.size();
        const std::size_t marked = shown.mnemonic >= at && shown.mnemonic < offset
                                       ? shown.mnemonic - at
                                       : std::wstring::npos;
        const int columns = TextWidth(line);
        int x = 0;
        if (kind == SS_CENTER) {
            x = (width - columns) / 2;
        } else if (kind == SS_RIGHT) {
            x = width - columns;
        }
        // A line wider than the control would start left of it; it starts at column 0 instead, so
        // its beginning stays in view.
        painter.MarkedText(x < 0 ? 0 : x, row, line, marked, style, width);
    }
}

LRESULT CALLBACK StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindowObject(control);
    auto* state = StateOf<StaticState>(control);
    // Either lookup can come back empty, and the cases below use both without further checks.
    if (w == nullptr || state == nullptr) {
        return DefWindowProcW(control, message, wParam, lParam);
    }
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if ((w->style & SS_NOTIFY) != 0) {
            SendCommandNotification(control, STN_CLICKED);
        }
        return 0;
    case STM_SETICON: {
        // Read before it is replaced, since the sender gets the former handle back. No icon is
        // destroyed here.
        const HICON previous = state->icon;
        state->icon = reinterpret_cast<HICON>(wParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(state->icon);
    case WM_PAINT:
        // Here wParam carries a pointer to the Painter, not a device context, so whoever sends
        // this message must supply a live one.
        Paint(*w, *state, *reinterpret_cast<Painter*>(wParam));
        return 0;
    default:
        return DefWindowProcW(control, message, wParam, lParam);
    }
}

} // namespace

namespace platform::ui {

void RegisterStaticClass() {
    RegisterWindowClass(
        WindowClass{WC_STATICW, &StaticProc, [] { return std::make_unique<StaticState>(); }});
}

} // namespace platform::ui
