// The modifier keys of the input being handled, for GetKeyState.
#pragma once

#include "platform/display.h"

namespace platform::ui {

struct InputState {
    std::uint8_t modifiers = kModNone;
};

InputState& CurrentInput();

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
