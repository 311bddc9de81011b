#include "desktop.h"

#include <algorithm>

#include "win/messages.h"

#ifndef _WIN32
#include "core/input_state.h"
#include "scripted_display.h"
#endif

namespace conformance {

#ifdef _WIN32
struct Desktop::Display {};
#else
struct Desktop::Display {
    uitest::ScriptedDisplay display;
};
#endif

Desktop::Desktop() : display_(std::make_unique<Display>()) {}
Desktop::~Desktop() = default;

void Desktop::PressKey(HWND target, UINT virtualKey, bool shift, bool ctrl) {
#ifdef _WIN32
    // The thread's key state is what GetKeyState reads.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(keys, keys + 256, held);
    held[VK_SHIFT] = shift ? 0x80 : 0;
    held[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
    SendMessageW(target, WM_KEYDOWN, virtualKey, 1);
    SetKeyboardState(keys);
#else
    // The stand-in's key state is the modifiers of the input being handled.
    const std::uint8_t modifiers = static_cast<std::uint8_t>((shift ? platform::ui::kModShift : 0) |
                                                             (ctrl ? platform::ui::kModCtrl : 0));
    platform::ui::ModifierScope scope(modifiers);
    SendMessageW(target, WM_KEYDOWN, virtualKey, 1);
#endif
}

} // namespace conformance
