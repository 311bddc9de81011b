#include "core/input_state.h"
#include "core/window_table.h"
#include "dialogs/dialog_keys.h"
#include "platform/window_system.h"
#include "system/key_translation.h"
#include "system/mouse_router.h"
#include "system/too_small_notice.h"
#include "system/window_resizing.h"
#include "win/window.h"

namespace platform::ui {
namespace {

void RouteKey(const InputEvent& event) {
    const HWND top = TopmostWindow();
    WindowObject* w = FindWindowObject(top);
    if (w != nullptr && w->className == L"#32768") {
        SendKeyMessages(top, event); // the open menu takes every key
        return;
    }
    if (w != nullptr && ResizeByKey(top, event)) {
        return;
    }
    // The dialog manager sees a key before the focus does; a character only after its key
    // went to the focus, as a mnemonic takes the character and not the key.
    const bool character = event.key == Key::Character;
    if (w != nullptr && !character && HandleDialogKey(top, event)) {
        return;
    }
    HWND focus = GetFocus();
    if (top != nullptr && focus != top && !IsChild(top, focus)) {
        focus = top; // keys never reach a window below the modal one
    }
    if (focus == nullptr) {
        focus = HostWindow();
    }
    if (!character || w == nullptr) {
        SendKeyMessages(focus, event);
        return;
    }
    SendKeyDown(focus, event);
    if (IsWindow(top) && HandleDialogKey(top, event)) {
        return;
    }
    if (IsWindow(focus)) {
        SendCharacters(focus, event);
    }
}

// While the screen shows that it is too small, the user cannot see where a key or a click
// would go: neither reaches any window.
bool ScreenTooSmall() {
    const Display& display = CurrentDisplay();
    return NeededScreen(SIZE{display.width(), display.height()}).has_value();
}

} // namespace

void DispatchInput(const InputEvent& event) {
    ModifierScope modifiers(event.modifiers);
    if (event.kind == InputEvent::Kind::Key || event.kind == InputEvent::Kind::Mouse) {
        TakeInputTime(event);
    }
    switch (event.kind) {
    case InputEvent::Kind::Key:
        if (!ScreenTooSmall()) {
            RouteKey(event);
        }
        break;
    case InputEvent::Kind::Mouse:
        if (!ScreenTooSmall()) {
            RouteMouse(event);
        }
        break;
    case InputEvent::Kind::Resize:
        ResizeScreen(event.x, event.y);
        break;
    case InputEvent::Kind::None:
    case InputEvent::Kind::EndOfInput:
        break;
    }
}

} // namespace platform::ui
