/*
 * Keeps the modifiers and the time of the current input in one shared state, from which
 * GetKeyState and GetMessageTime answer.
 */
#include "core/input_state.h"

#include "win/messages.h"

namespace platform::ui {

InputState& CurrentInput() {
    static InputState state;
    return state;
}

void TakeInputTime(const InputEvent& event) {
    // Longer than any pause the controls measure (a double-click, a typed search).
    constexpr std::uint32_t kLongPause = 60000;
    // An event with time 0 carries none and is put a minute after the last: 1000 becomes 61000.
    // Two such events in a row are thus too far apart for a double-click.
    CurrentInput().time = event.time != 0 ? event.time : CurrentInput().time + kLongPause;
}

} // namespace platform::ui

using namespace platform::ui;

LONG GetMessageTime() {
    return static_cast<LONG>(CurrentInput().time);
}

UINT GetDoubleClickTime() {
    return 500; // the platform's default
}

SHORT GetKeyState(int virtualKey) {
    const std::uint8_t mods = CurrentInput().modifiers;
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT:
        down = (mods & kModShift) != 0;
        break;
    case VK_CONTROL:
        down = (mods & kModCtrl) != 0;
        break;
    case VK_MENU:
        down = (mods & kModAlt) != 0;
        break;
    default:
        break;
    }
    // The high bit means that the key is down. Keys other than Shift, Ctrl and Alt are reported as
    // up.
    return down ? static_cast<SHORT>(0x8000) : 0;
}
