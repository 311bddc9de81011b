/*
 * Builds a dialog from a template: a hidden top-level window, its controls, WM_INITDIALOG, the
 * first focus and, if the template asks for it, showing. The dialog procedure is installed only
 * once the controls exist, so messages that reach the dialog during their creation pass it by.
 * DialogBoxIndirectParamW uses the same path for modal dialogs.
 */
#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "dialogs/dialog_units.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// A dialog always has a frame; it is centred on the work area and kept inside it.
RECT OuterRect(const platform::res::DialogTemplate& tmpl) {
    const RECT client = DialogUnitsToCells(0, 0, tmpl.cx, tmpl.cy);
    // The template gives the client size; the 2 adds one frame cell on each side.
    const int width = client.right + 2;
    const int height = client.bottom + 2;
    const RECT work = WorkArea();
    const int screenWidth = work.right;
    const int screenHeight = work.bottom;
    // In a work area 80 wide, a dialog of 42 gets left (80 - 42) / 2 = 19. One that is wider than
    // the area starts at 0, so its top left corner stays in view.
    const int left = std::max(0, (screenWidth - width) / 2);
    const int top = std::max(0, (screenHeight - height) / 2);
    return RECT{left, top, left + width, top + height};
}

bool CreateItems(HWND dialog, HINSTANCE instance, const platform::res::DialogTemplate& tmpl) {
    for (UINT i = 0; i < tmpl.itemCount; ++i) {
        const platform::res::DialogItem& item = tmpl.items[i];
        const RECT r = DialogItemCells(item);
        const HWND control = CreateWindowExW(
            item.exStyle | WS_EX_NOPARENTNOTIFY, item.className, item.text, item.style | WS_CHILD,
            r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance, nullptr);
        // One control that cannot be made fails the whole dialog; the caller destroys it along
        // with the controls made so far.
        if (control == nullptr) {
            return false;
        }
    }
    return true;
}

int FirstDefaultButton(HWND dialog) {
    WindowObject* w = FindWindowObject(dialog);
    for (HWND child : w ? w->children : std::vector<HWND>{}) {
        WindowObject* c = FindWindowObject(child);
        // The button kind is a number in the low four bits, not a flag, so it is masked out and
        // compared whole.
        if (c != nullptr && c->className == WC_BUTTONW && (c->style & 0x0F) == BS_DEFPUSHBUTTON) {
            return c->id;
        }
    }
    return 0;
}

} // namespace

HWND CreateDialogIndirectParamW(HINSTANCE instance, const platform::res::DialogTemplate* tmpl,
                                HWND owner, DLGPROC proc, LPARAM initParam) {
    if (tmpl == nullptr || (tmpl->itemCount > 0 && tmpl->items == nullptr)) {
        return nullptr;
    }
    // The dialog is owned, not contained, so WS_CHILD goes. WS_VISIBLE is held back so that the
    // window is not shown before its controls are ready.
    DWORD style = (tmpl->style & ~static_cast<DWORD>(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    if ((style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) == 0) {
        style |= WS_DLGFRAME;
    }
    const RECT r = OuterRect(*tmpl);
    const HWND dialog =
        CreateWindowExW(tmpl->exStyle, WC_DIALOGW, tmpl->caption, style, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, owner, nullptr, instance, nullptr);
    DialogState* state = StateOf<DialogState>(dialog);
    // Also catches a failed creation, since StateOf finds nothing for a null handle.
    if (state == nullptr) {
        return nullptr;
    }
    if (!CreateItems(dialog, instance, *tmpl)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    state->defaultId = FirstDefaultButton(dialog);
    state->proc = proc;
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    const LRESULT setFocus =
        SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    // The procedure may have destroyed its dialog during WM_INITDIALOG, so the handle is checked
    // and the state fetched again.
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    state = StateOf<DialogState>(dialog);
    // A nonzero answer leaves the focus to this code; with 0 the procedure has placed it itself.
    // The tab stop is asked for anew instead of using `first`, as the procedure may have changed
    // the controls.
    if (setFocus != 0 && !state->ended) {
        if (HWND target = GetNextDlgTabItem(dialog, nullptr, FALSE)) {
            SetFocus(target);
            // As when the user tabs to it: an edit that gets the first focus has its text
            // selected, so that typing replaces it.
            if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
                SendMessageW(target, EM_SETSEL, 0, -1);
            }
        }
    }
    if ((tmpl->style & WS_VISIBLE) != 0) {
        ShowWindow(dialog, SW_SHOW);
    }
    return dialog;
}
