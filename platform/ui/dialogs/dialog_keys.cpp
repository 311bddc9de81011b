/*
 * Turns a key press in a dialog into focus moves, button clicks or WM_COMMAND messages.
 * HandleDialogKey asks the focused control, by WM_GETDLGCODE, which keys it keeps for itself; a
 * key it wants is returned as unhandled. The reply is fetched once and handed down to the helpers,
 * which keep no state between keys.
 */
#include "dialogs/dialog_keys.h"

#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "wrapping/wrap.h"

#include <cwctype>

namespace platform::ui {
namespace {

LRESULT DialogCodeOf(HWND control) {
    // Without a focused control the code is 0, so no key is claimed and the dialog handles them.
    return control != nullptr ? SendMessageW(control, WM_GETDLGCODE, 0, 0) : 0;
}

void PressCommand(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    if (control != nullptr && !IsWindowEnabled(control)) {
        return; // a disabled default button cannot be pressed
    }
    // An id with no control still sends the command, with a null lParam, so Escape reaches a
    // dialog that has no Cancel button.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// A focused push button is clicked ahead of the default one. Otherwise the dialog names its
// default id, and IDOK stands in when DM_GETDEFID reports none.
void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return;
    }
    const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    PressCommand(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

// An arrow moves to the next control of the group; a radio button that gets the focus so
// is checked when it is an automatic one.
void MoveInGroup(HWND dialog, HWND focus, bool backwards) {
    const HWND next = GetNextDlgGroupItem(dialog, focus, backwards ? TRUE : FALSE);
    if (next == nullptr) {
        return;
    }
    if (DialogCodeOf(next) != (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        return;
    }
    SetFocus(next);
    // An automatic radio button that is already checked is not clicked again when the focus
    // reaches it.
    if ((GetWindowLongW(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        SendMessageW(next, BM_CLICK, 0, 0);
    }
}

bool HasMnemonic(HWND control, wchar_t letter) {
    const WindowObject* w = FindWindowObject(control);
    if (w == nullptr) {
        return false;
    }
    const ShownText shown = ParseMnemonic(w->text);
    return shown.mnemonic != std::wstring::npos &&
           std::towupper(shown.text[shown.mnemonic]) == std::towupper(letter);
}

// The first enabled button or static from the focus on (the focus itself first) whose
// mnemonic is `letter`: a button is clicked, a label gives the focus to the tab stop after
// it.
bool PressMnemonic(HWND dialog, HWND focus, wchar_t letter) {
    const WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr || w->children.empty()) {
        return false;
    }
    // A copy, because the messages sent in the loop run control code that may change the dialog's
    // children.
    const std::vector<HWND> children = w->children;
    std::size_t start = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] == focus) {
            start = i;
        }
    }
    // The search wraps round: with 5 children and the focus at 3 it tries 3, 4, 0, 1, 2. The first
    // match ends it, so of two controls sharing a letter the one reached sooner wins.
    for (std::size_t n = 0; n < children.size(); ++n) {
        const HWND control = children[(start + n) % children.size()];
        if (!IsWindowVisible(control) || !IsWindowEnabled(control)) {
            continue;
        }
        const LRESULT code = DialogCodeOf(control);
        if ((code & (DLGC_BUTTON | DLGC_STATIC)) == 0 || !HasMnemonic(control, letter)) {
            continue;
        }
        if ((code & DLGC_STATIC) != 0) {
            if (HWND next = GetNextDlgTabItem(dialog, control, FALSE)) {
                SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
            }
        } else {
            SendMessageW(control, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

// Alt and a letter, or the letter alone where the focus takes no characters.
bool HandleCharacter(HWND dialog, HWND focus, LRESULT code, const InputEvent& event) {
    if ((event.modifiers & kModCtrl) != 0 || event.ch < U' ' || event.ch > 0xFFFF) {
        return false;
    }
    // Alt lets a mnemonic through even when the focus takes characters; without Alt the letter is
    // left for that control to type.
    if ((event.modifiers & kModAlt) == 0 && (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0) {
        return false;
    }
    return PressMnemonic(dialog, focus, static_cast<wchar_t>(event.ch));
}

} // namespace

bool HandleDialogKey(HWND dialog, const InputEvent& event) {
    if (StateOf<DialogState>(dialog) == nullptr || event.kind != InputEvent::Kind::Key) {
        return false;
    }
    HWND focus = GetFocus();
    if (focus != nullptr && !IsChild(dialog, focus)) {
        focus = nullptr;
    }
    const LRESULT code = DialogCodeOf(focus);
    // Characters go first, since Alt with a letter is a mnemonic, while Alt or Ctrl with the other
    // keys is left unhandled.
    if (event.key == Key::Character) {
        return HandleCharacter(dialog, focus, code, event);
    }
    if ((event.modifiers & (kModAlt | kModCtrl)) != 0) {
        return false;
    }
    switch (event.key) {
    case Key::Tab:
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
            return false;
        }
        // With lParam FALSE, wParam is a direction, TRUE for backwards; with lParam TRUE, as in
        // MoveInGroup, it is the control to focus.
        SendMessageW(dialog, WM_NEXTDLGCTL, (event.modifiers & kModShift) != 0 ? TRUE : FALSE,
                     FALSE);
        return true;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        if ((code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) != 0) {
            return false;
        }
        MoveInGroup(dialog, focus, event.key == Key::Up || event.key == Key::Left);
        return true;
    case Key::Enter:
        if ((code & DLGC_WANTALLKEYS) != 0) {
            return false;
        }
        PressEnter(dialog, focus, code);
        return true;
    case Key::Escape:
        if ((code & DLGC_WANTALLKEYS) != 0) {
            return false;
        }
        PressCommand(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

} // namespace platform::ui
