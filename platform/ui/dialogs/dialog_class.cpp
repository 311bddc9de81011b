#include "core/builtin_classes.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/window.h"

using namespace platform::ui;

namespace {

LRESULT SetDefaultId(HWND dialog, DialogState& state, int id) {
    state.defaultId = id;
    WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr) {
        return FALSE;
    }
    for (HWND child : w->children) {
        WindowObject* c = FindWindowObject(child);
        if (c == nullptr || c->className != WC_BUTTONW || (c->style & 0x0E) != 0) {
            continue; // only push buttons carry the default style
        }
        c->style = (c->style & ~static_cast<DWORD>(BS_DEFPUSHBUTTON)) |
                   (c->id == id ? BS_DEFPUSHBUTTON : 0);
    }
    return TRUE;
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
