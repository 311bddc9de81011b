/*
 * Connects the page's child window to the viewer: input messages become viewer commands, and
 * painting reads the viewer back. The window keeps a borrowed pointer to the shared
 * HelpWindowState, stored during WM_CREATE; until it is there, messages get the default handling.
 * After each command or resize, ShowViewerState brings the window text, status line and title up
 * to date and asks for a repaint.
 */
#include "help_view.h"

#include "help_key_map.h"
#include "help_page_painter.h"
#include "help_window.h"
#include "help_window_state.h"

#include "win/controls.h"
#include "win/window.h"

namespace platform::hhctrl {

namespace {

constexpr int kWheelLines = 3;

HelpWindowState* StateOf(HWND view) {
    return reinterpret_cast<HelpWindowState*>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

void OnKey(HelpWindowState& state, UINT key) {
    // The high bit of GetKeyState tells that Shift is down; the low bit is just its toggle state.
    const HelpCommand command = CommandForKey(key, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
    if (command == HelpCommand::Close) {
        // Posted: the window must not go away under the key that is still being handled.
        PostMessageW(state.frame, WM_CLOSE, 0, 0);
        return;
    }
    if (command != HelpCommand::None) {
        state.viewer->Execute(command);
        // Refreshed even when Execute returns false: a failed Follow moves nothing but changes the
        // status line.
        ShowViewerState(state);
    }
}

void OnClick(HWND view, HelpWindowState& state, LPARAM where) {
    SetFocus(view);
    // Mouse positions count from the window's edge and link spans from the start of the text, so
    // the margin is taken off: x = 1 is text column 0. A click beside the links leaves the mark as
    // it was.
    if (state.viewer->MarkLinkAt(GET_Y_LPARAM(where), GET_X_LPARAM(where) - kPageMargin)) {
        state.viewer->Execute(HelpCommand::Follow);
    }
    ShowViewerState(state);
}

void OnWheel(HelpWindowState& state, WPARAM wParam) {
    // Only the sign of the delta counts; each wheel message moves three lines, however large its
    // delta is.
    const HelpCommand command =
        GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? HelpCommand::LineUp : HelpCommand::LineDown;
    for (int i = 0; i < kWheelLines; ++i) {
        state.viewer->Execute(command);
    }
    ShowViewerState(state);
}

LRESULT CALLBACK ViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return 0;
    }
    HelpWindowState* state = StateOf(view);
    if (state == nullptr || state->viewer == nullptr) {
        return DefWindowProcW(view, message, wParam, lParam);
    }
    RECT client{};
    GetClientRect(view, &client);
    switch (message) {
    case WM_PAINT:
        // The window system passes the Painter to draw with in wParam, so there is no BeginPaint
        // here.
        PaintPage(*reinterpret_cast<platform::ui::Painter*>(wParam), *state->viewer, client.right,
                  client.bottom);
        return 0;
    case WM_SIZE:
        state->viewer->Resize(TextColumns(LOWORD(lParam)), HIWORD(lParam));
        ShowViewerState(*state);
        return 0;
    case WM_GETDLGCODE:
        // Without this a dialog-style message loop would keep Tab, Enter and Esc for itself, and
        // they would not arrive as WM_KEYDOWN.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        OnKey(*state, static_cast<UINT>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnClick(view, *state, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(*state, wParam);
        return 0;
    default:
        return DefWindowProcW(view, message, wParam, lParam);
    }
}

} // namespace

bool RegisterHelpView() {
    // The static runs the registration at the first call and keeps its result, so a failure is not
    // retried.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &ViewProc;
        windowClass.lpszClassName = kHelpViewClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

} // namespace platform::hhctrl
