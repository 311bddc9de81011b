/*
 * Creates and runs the help's frame window, which holds the page view and a one-row status line
 * below it. OpenHelpWindow hands a HelpWindowState to the frame, which owns it from WM_CREATE to
 * WM_NCDESTROY and lends it to the view. Resizing flows from the frame through LayOut to the view,
 * whose own WM_SIZE resizes the viewer. ShowViewerState carries the viewer's state back to the
 * windows and must run after each change to it.
 */
#include "help_window.h"

#include "help_key_map.h"
#include "help_page_painter.h"
#include "help_view.h"
#include "text_encoding.h"

#include "win/controls.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <algorithm>

namespace platform::hhctrl {

namespace {

constexpr int kMinimumWidth = 30;
constexpr int kMinimumHeight = 8;
constexpr const wchar_t* kUntitled = L"Help";

HelpWindowState* StateOf(HWND frame) {
    return reinterpret_cast<HelpWindowState*>(GetWindowLongPtrW(frame, GWLP_USERDATA));
}

// Most of the screen, leaving the host's edges in sight.
RECT InitialRect() {
    const RECT work = platform::ui::WorkArea();
    const int width = work.right;
    const int height = work.bottom;
    // On an 80 by 25 screen this gives 76 by 23 at (2, 1). The outer min keeps the window on
    // screens smaller than the minimum: a width of 20 gives 20, not 30.
    const int w = std::min(width, std::max(kMinimumWidth, width - 4));
    const int h = std::min(height, std::max(kMinimumHeight, height - 2));
    const int x = (width - w) / 2;
    const int y = (height - h) / 2;
    return RECT{x, y, x + w, y + h};
}

void LayOut(HelpWindowState& state) {
    RECT client{};
    GetClientRect(state.frame, &client);
    // The bottom row belongs to the status line; the max keeps the view's height from going
    // negative when the client area is empty.
    const int statusTop = std::max(0, static_cast<int>(client.bottom) - 1);
    MoveWindow(state.view, 0, 0, client.right, statusTop, TRUE);
    MoveWindow(state.status, kPageMargin, statusTop, client.right - kPageMargin,
               client.bottom - statusTop, TRUE);
}

void CreateChildren(HelpWindowState& state) {
    RECT client{};
    GetClientRect(state.frame, &client);
    const int viewHeight = std::max(0, static_cast<int>(client.bottom) - 1);
    // The view gets the state's address as its creation parameter and does not own it; the frame
    // must keep the state alive as long as the view exists.
    state.view = CreateWindowExW(
        0, kHelpViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right, viewHeight, state.frame,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kHelpViewId)), nullptr, &state);
    state.status = CreateWindowExW(
        0, WC_STATICW, kHelpKeysHint, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
        viewHeight, client.right, client.bottom - viewHeight, state.frame,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kHelpStatusId)), nullptr, nullptr);
    // Gives a viewer made with width 0 its first real size, so the page has lines before OnCreate
    // shows it.
    state.viewer->Resize(TextColumns(client.right), viewHeight);
}

// The frame takes the state over from the opener (see OpenHelpWindow).
LRESULT OnCreate(HWND frame, const CREATESTRUCTW& create) {
    auto& handed = *static_cast<std::unique_ptr<HelpWindowState>*>(create.lpCreateParams);
    // Releasing empties the opener's unique_ptr, so the state has one owner at a time. From the
    // next line on, the frame's WM_NCDESTROY deletes it.
    HelpWindowState* state = handed.release();
    SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    state->frame = frame;
    // Must be read before the focus moves to the view below; OnDestroy gives the focus back to
    // this window.
    state->previousFocus = GetFocus();
    CreateChildren(*state);
    SetFocus(state->view);
    ShowViewerState(*state);
    return 0;
}

void OnDestroy(HelpWindowState& state) {
    // The window that had the focus may have been destroyed while the help was open.
    if (IsWindow(state.previousFocus)) {
        SetFocus(state.previousFocus);
    }
}

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        return OnCreate(frame, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    }
    HelpWindowState* state = StateOf(frame);
    if (state == nullptr) {
        return DefWindowProcW(frame, message, wParam, lParam);
    }
    switch (message) {
    case WM_SIZE:
        LayOut(*state);
        return 0;
    case WM_SETFOCUS:
        // The frame has no use for the focus itself; the view handles the keys.
        SetFocus(state->view);
        return 0;
    case WM_KEYDOWN:
        // Keys reach the frame when the focus has gone elsewhere (a check in the window
        // below took it back): they are still meant for the page.
        return SendMessageW(state->view, WM_KEYDOWN, wParam, lParam);
    case WM_DESTROY:
        OnDestroy(*state);
        return 0;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message of a window, and its children are gone by then, so
        // nothing uses the state any more. The pointer is cleared first so that it never refers to
        // freed memory.
        SetWindowLongPtrW(frame, GWLP_USERDATA, 0);
        delete state;
        return 0;
    default:
        return DefWindowProcW(frame, message, wParam, lParam);
    }
}

bool RegisterHelpWindow() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &FrameProc;
        windowClass.lpszClassName = kHelpWindowClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    // Both classes are needed before a frame is made, since its WM_CREATE creates the view at
    // once.
    return registered && RegisterHelpView();
}

} // namespace

HWND OpenHelpWindow(HWND owner, std::unique_ptr<HelpViewer> viewer) {
    if (!RegisterHelpWindow()) {
        return nullptr;
    }
    auto state = std::make_unique<HelpWindowState>();
    state->viewer = std::move(viewer);
    const RECT r = InitialRect();
    // Made at its least size, then placed: a window is never made smaller than it was made,
    // and the help, opened on a large screen, must still fit when the screen shrinks back.
    // On success the frame has taken `state` over in WM_CREATE; otherwise it is freed here.
    HWND frame = CreateWindowExW(0, kHelpWindowClass, kUntitled,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE,
                                 r.left, r.top, std::min<int>(kMinimumWidth, r.right - r.left),
                                 std::min<int>(kMinimumHeight, r.bottom - r.top),
                                 IsWindow(owner) ? owner : nullptr, nullptr, nullptr, &state);
    if (frame != nullptr) {
        // The resulting WM_SIZE passes through LayOut to the view, which lays the page out again
        // for the final width.
        MoveWindow(frame, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    return frame;
}

void ShowInHelpWindow(HWND window, std::unique_ptr<HelpViewer> viewer) {
    HelpWindowState* state = StateOf(window);
    if (state == nullptr) {
        return;
    }
    RECT client{};
    GetClientRect(state->view, &client);
    // The new viewer gets the view's present size before it replaces the old one, because no
    // WM_SIZE will come to tell it.
    viewer->Resize(TextColumns(client.right), client.bottom);
    state->viewer = std::move(viewer);
    // Each viewer counts its page versions from 0, so the new one may have the same number as the
    // old, for example 1 after a first layout. Without the reset the old page's text would stay in
    // the view.
    state->shownPage.reset();
    SetFocus(state->view);
    ShowViewerState(*state);
}

void ShowViewerState(HelpWindowState& state) {
    const HelpViewer& viewer = *state.viewer;
    // The whole page is converted to text only after a new layout; scrolling and marking leave the
    // version alone and just repaint.
    if (state.shownPage != viewer.PageVersion()) {
        SetWindowTextW(state.view, ToUtf16Units(viewer.Page().Text()).c_str());
        state.shownPage = viewer.PageVersion();
    }
    InvalidateRect(state.view, nullptr, FALSE);
    const std::u32string info = viewer.LinkInfo();
    // The temporary string lives until the end of this statement, so its c_str() stays valid
    // during the call. Without link information the line shows the keys again.
    SetWindowTextW(state.status, info.empty() ? kHelpKeysHint : ToUtf16Units(info).c_str());
    const std::wstring title = ToUtf16Units(viewer.Title());
    SetWindowTextW(state.frame, title.empty() ? kUntitled : title.c_str());
}

} // namespace platform::hhctrl
