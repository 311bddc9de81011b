#include "dialogs/dialog_keys.h"

#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

namespace platform::ui {
namespace {

void MoveFocus(HWND dialog, HWND focus, bool backwards) {
    const HWND next = GetNextDlgTabItem(dialog, focus, backwards ? TRUE : FALSE);
    if (next == nullptr) {
        return;
    }
    SetFocus(next);
    if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
}

void PressCommand(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    if (control != nullptr && !IsWindowEnabled(control)) {
        return; // a disabled default button cannot be pressed
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return;
    }
    const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    PressCommand(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

} // namespace

bool HandleDialogKey(HWND dialog, const InputEvent& event) {
    if (StateOf<DialogState>(dialog) == nullptr || event.kind != InputEvent::Kind::Key ||
        (event.modifiers & (kModAlt | kModCtrl)) != 0) {
        return false;
    }
    HWND focus = GetFocus();
    if (focus != nullptr && !IsChild(dialog, focus)) {
        focus = nullptr;
    }
    const LRESULT code = focus ? SendMessageW(focus, WM_GETDLGCODE, 0, 0) : 0;
    switch (event.key) {
    case Key::Tab:
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
            return false;
        }
        MoveFocus(dialog, focus, (event.modifiers & kModShift) != 0);
        return true;
    case Key::Enter:
        if ((code & DLGC_WANTALLKEYS) != 0) {
            return false;
        }
        PressEnter(dialog, focus, code);
        return true;
    case Key::Escape:
        PressCommand(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

} // namespace platform::ui
