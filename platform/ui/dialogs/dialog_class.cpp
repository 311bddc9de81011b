#include "core/builtin_classes.h"
#include "core/private_messages.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/window.h"

using namespace platform::ui;

namespace {

bool IsPushButton(HWND control) {
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) &
            (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Gives the default frame to `framed` (none when null) and takes it from every other push
// button, as the buttons' own style (BM_SETSTYLE).
void SetFrame(HWND dialog, HWND framed) {
    WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr) {
        return;
    }
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        if (!IsWindow(child) || !IsPushButton(child)) {
            continue;
        }
        const bool hasFrame = (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
        if (hasFrame != (child == framed)) {
            SendMessageW(child, BM_SETSTYLE, child == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                         TRUE);
        }
    }
}

LRESULT SetDefaultId(HWND dialog, DialogState& state, int id) {
    state.defaultId = id;
    SetFrame(dialog, GetDlgItem(dialog, id));
    return TRUE;
}

// A push button with the focus shows the frame; when the focus goes to another kind of
// control the default button has it again.
void FollowFocus(HWND dialog, const DialogState& state, HWND focus) {
    if (IsChild(dialog, focus)) {
        SetFrame(dialog, IsPushButton(focus) ? focus : GetDlgItem(dialog, state.defaultId));
    }
}

// WM_NEXTDLGCTL: to the control in wParam (lParam TRUE), else to the next or, with wParam
// TRUE, the previous tab stop. An edit that gets the focus so has its text selected.
void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    const HWND target = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    if (target == nullptr || !IsChild(dialog, target)) {
        return;
    }
    SetFocus(target);
    if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(target, EM_SETSEL, 0, -1);
    }
}

void FocusFirstControl(HWND dialog) {
    if (HWND target = GetNextDlgTabItem(dialog, nullptr, FALSE)) {
        SetFocus(target);
    }
}

} // namespace

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf<DialogState>(dialog);
    if (state == nullptr) {
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
    if (state->proc != nullptr) {
        const INT_PTR handled = state->proc(dialog, message, wParam, lParam);
        if (handled != 0 || message == WM_INITDIALOG) {
            return handled;
        }
        state = StateOf<DialogState>(dialog);
        if (state == nullptr) {
            return 0;
        }
    }
    switch (message) {
    case WM_CLOSE:
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
        return state->defaultId != 0 ? MAKELONG(state->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        return SetDefaultId(dialog, *state, static_cast<int>(wParam));
    case WM_NEXTDLGCTL:
        NextControl(dialog, wParam, lParam);
        return 0;
    case kDialogFocusMoved:
        FollowFocus(dialog, *state, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_SETFOCUS:
        FocusFirstControl(dialog);
        return 0;
    case WM_KILLFOCUS:
        return 0;
    default:
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

namespace platform::ui {

void RegisterDialogClass() {
    RegisterWindowClass(
        WindowClass{WC_DIALOGW, &DefDlgProcW, [] { return std::make_unique<DialogState>(); }});
}

} // namespace platform::ui
