// Turns what the terminal library reads (characters and key codes) into input events.
#pragma once

#include "platform/display.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace platform::terminal {

struct KeyBinding {
    ui::Key key = ui::Key::None;
    std::uint8_t modifiers = ui::kModNone;
};

class KeyMap {
public:
    // Starts with the terminal library's standard key codes.
    KeyMap();

    void Bind(int code, KeyBinding binding) { codes_[code] = binding; }
    // The event for a key code; nothing for a code that means no key of ours.
    std::optional<ui::InputEvent> DecodeCode(int code) const;
    // The event for a character read: Enter, Tab, Escape, Backspace and the control
    // characters are keys (Ctrl+Space, Ctrl+letter), the rest are characters.
    static ui::InputEvent DecodeCharacter(char32_t ch);

private:
    std::unordered_map<int, KeyBinding> codes_;
};

ui::InputEvent KeyEvent(ui::Key key, std::uint8_t modifiers = ui::kModNone);
ui::InputEvent CharacterEvent(char32_t ch, std::uint8_t modifiers = ui::kModNone);

} // namespace platform::terminal
