// The modifier keys and the time of the input being handled, for GetKeyState and
// GetMessageTime.
#pragma once

#include "platform/display.h"

namespace platform::ui {

struct InputState {
    std::uint8_t modifiers = kModNone;
    std::uint32_t time = 0; // of the input being handled, as GetMessageTime gives it
};

InputState& CurrentInput();
// Takes the time of an event that is about to be handled.
void TakeInputTime(const InputEvent& event);

// Sets the modifiers for the length of one event's handling.
class ModifierScope {
public:
    explicit ModifierScope(std::uint8_t modifiers) : saved_(CurrentInput().modifiers) {
        CurrentInput().modifiers = modifiers;
    }
    ~ModifierScope() { CurrentInput().modifiers = saved_; }
    ModifierScope(const ModifierScope&) = delete;
    ModifierScope& operator=(const ModifierScope&) = delete;

private:
    std::uint8_t saved_;
};

} // namespace platform::ui
