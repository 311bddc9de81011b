#include "core/input_state.h"

#include "win/messages.h"

namespace platform::ui {

InputState& CurrentInput() {
    static InputState state;
    return state;
}

} // namespace platform::ui

using namespace platform::ui;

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
    return down ? static_cast<SHORT>(0x8000) : 0;
}
