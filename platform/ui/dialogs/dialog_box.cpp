/*
 * Runs modal dialogs: the dialog is created, shown and driven by RunModalLoop until its
 * DialogState says it has ended, then hidden and destroyed. EndDialog only records the result and
 * destroys nothing; the loop learns of it through Ended. A dialog ended during WM_INITDIALOG
 * therefore skips the loop and still returns its result.
 */
#include "core/modal_loop.h"
#include "core/window_table.h"
#include "dialogs/dialog_state.h"
#include "win/dialogs.h"
#include "win/window.h"

using namespace platform::ui;

namespace {

// The owner of a modal dialog is the top-level window of the window given.
HWND TopLevelOf(HWND window) {
    WindowObject* w = FindWindowObject(window);
    while (w != nullptr && w->IsChild()) {
        w = FindWindowObject(w->parent);
    }
    return w ? w->handle : nullptr;
}

// Disables the owner while the dialog runs and gives it back its state and the focus its
// user left.
class OwnerScope {
public:
    // The focus is noted before the owner is disabled, because EnableWindow may clear it. An owner
    // that was already disabled is left so, now and in the destructor, which keeps nested dialogs
    // in order.
    explicit OwnerScope(HWND owner)
        : owner_(TopLevelOf(owner)), focus_(GetFocus()),
          wasEnabled_(owner_ != nullptr && IsWindowEnabled(owner_)) {
        if (wasEnabled_) {
            EnableWindow(owner_, FALSE);
        }
    }
    ~OwnerScope() {
        if (wasEnabled_) {
            EnableWindow(owner_, TRUE);
        }
        // Comes after enabling, so that the focus returns to a window that can use it. If the old
        // focus window has died meanwhile, the owner takes its place.
        SetFocus(IsWindow(focus_) ? focus_ : (IsWindow(owner_) ? owner_ : nullptr));
    }
    HWND owner() const { return owner_; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    HWND owner_;
    HWND focus_;
    bool wasEnabled_;
};

bool Ended(HWND dialog) {
    const DialogState* state = StateOf<DialogState>(dialog);
    // A dialog that no longer exists counts as ended, or the loop would wait for it forever.
    return state == nullptr || state->ended;
}

} // namespace

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const platform::res::DialogTemplate* tmpl,
                                HWND owner, DLGPROC proc, LPARAM initParam) {
    // Stays -1 when the dialog is destroyed before its result can be read.
    INT_PTR result = -1;
    HWND dialog = nullptr;
    {
        OwnerScope scope(owner);
        dialog = CreateDialogIndirectParamW(instance, tmpl, scope.owner(), proc, initParam);
        if (dialog == nullptr) {
            return -1;
        }
        if (!Ended(dialog)) {
            ShowWindow(dialog, SW_SHOW);
            RunModalLoop(dialog, ModalEnd{[dialog] { return Ended(dialog); },
                                          [dialog] { EndDialog(dialog, IDCANCEL); }});
        }
        if (const DialogState* state = StateOf<DialogState>(dialog)) {
            result = state->ended ? state->result : -1;
        }
        // The order matters: the dialog is hidden, the end of the block gives the owner its state
        // and focus back, and only then is the dialog destroyed.
        ShowWindow(dialog, SW_HIDE);
    }
    DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM initParam) {
    const platform::res::DialogTemplate* tmpl = platform::res::FindDialog(instance, templateName);
    if (tmpl == nullptr) {
        return -1;
    }
    return DialogBoxIndirectParamW(instance, tmpl, owner, proc, initParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = StateOf<DialogState>(dialog);
    if (state == nullptr) {
        return FALSE;
    }
    state->ended = true;
    state->result = result;
    return TRUE;
}
