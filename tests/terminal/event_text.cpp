/*
 * Turns an input event into one short line of text. EventText chooses by the kind of event; keys
 * and mouse actions get their modifiers as a prefix and their name from a table, while typed
 * characters are converted to UTF-8. Values outside the tables give "?" instead of reading past
 * the end.
 */
#include "event_text.h"

#include "platform/utf16.h"
#include "platform/utf8.h"

#include <array>

namespace platform::terminal {
namespace {

using ui::InputEvent;

// Indexed by the numeric value of ui::Key, so the order must follow that enumeration; a key
// inserted there without a name here shifts every later name.
const std::array<const char*, 29> kKeyNames = {
    "None", "Character", "Enter",  "Escape",   "Tab", "Backspace", "Delete", "Insert",
    "Home", "End",       "PageUp", "PageDown", "Up",  "Down",      "Left",   "Right",
    "F1",   "F2",        "F3",     "F4",       "F5",  "F6",        "F7",     "F8",
    "F9",   "F10",       "F11",    "F12",      "Menu"};

// Indexed by the numeric value of the event's mouse action, under the same rule of order.
const std::array<const char*, 7> kMouseNames = {"LeftDown", "LeftUp",    "RightDown", "RightUp",
                                                "WheelUp",  "WheelDown", "Move"};

std::string ModifierText(std::uint8_t modifiers) {
    std::string text;
    // The order is fixed, whatever the order of the bits: Ctrl and Shift together always give
    // "Ctrl+Shift+", so texts can be compared directly.
    if (modifiers & ui::kModCtrl) {
        text += "Ctrl+";
    }
    if (modifiers & ui::kModAlt) {
        text += "Alt+";
    }
    if (modifiers & ui::kModShift) {
        text += "Shift+";
    }
    return text;
}

// Wide text holds UTF-16 code units: a character beyond U+FFFF is a surrogate pair.
std::wstring Utf16Of(char32_t ch) {
    std::wstring text;
    platform::AppendCharacter(text, ch);
    return text;
}

std::string KeyText(const InputEvent& event) {
    if (event.key != ui::Key::Character) {
        const auto index = static_cast<std::size_t>(event.key);
        return ModifierText(event.modifiers) + (index < kKeyNames.size() ? kKeyNames[index] : "?");
    }
    // A blank is spelled out, since it would be invisible at the end of the text.
    return ModifierText(event.modifiers) +
           (event.ch == U' ' ? "Space" : WideToUtf8(Utf16Of(event.ch)));
}

} // namespace

std::string EventText(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Key:
        return KeyText(event);
    case InputEvent::Kind::Mouse: {
        const auto index = static_cast<std::size_t>(event.mouse);
        return ModifierText(event.modifiers) +
               (index < kMouseNames.size() ? kMouseNames[index] : "?") + " " +
               std::to_string(event.x) + "," + std::to_string(event.y);
    }
    case InputEvent::Kind::Resize:
        return "Resize " + std::to_string(event.x) + "x" + std::to_string(event.y);
    case InputEvent::Kind::EndOfInput:
        return "EndOfInput";
    case InputEvent::Kind::None:
        // Leaves the switch to share the final return with any kind that has no case.
        break;
    }
    return "None";
}

} // namespace platform::terminal
