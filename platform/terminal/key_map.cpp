/*
 * Holds the table from key codes to keys and builds the events for both codes and characters. The
 * constructor loads the standard codes and F1 to F12; Bind then adds or replaces entries, so the
 * last binding of a code wins. DecodeCode looks a code up in that table, while DecodeCharacter
 * needs no table and works from the character's value alone.
 */
#include "key_map.h"

#include "curses_api.h"

namespace platform::terminal {
namespace {

using ui::Key;

constexpr char32_t kTab = 9;
constexpr char32_t kLineFeed = 10;
constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kBackspace = 8;
constexpr char32_t kDelete = 127;

struct StandardCode {
    int code;
    KeyBinding binding;
};

// Several codes may give one key, as KEY_HOME and KEY_A1 (the keypad's upper left) do for Home.
// Curses has no shifted Up and Down of its own, so its scroll codes KEY_SR and KEY_SF stand for
// them.
const StandardCode kStandardCodes[] = {
    {KEY_ENTER, {Key::Enter}},
    {KEY_BACKSPACE, {Key::Backspace}},
    {KEY_BTAB, {Key::Tab, ui::kModShift}},
    {KEY_DC, {Key::Delete}},
    {KEY_SDC, {Key::Delete, ui::kModShift}},
    {KEY_IC, {Key::Insert}},
    {KEY_SIC, {Key::Insert, ui::kModShift}},
    {KEY_HOME, {Key::Home}},
    {KEY_SHOME, {Key::Home, ui::kModShift}},
    {KEY_A1, {Key::Home}},
    {KEY_END, {Key::End}},
    {KEY_SEND, {Key::End, ui::kModShift}},
    {KEY_C1, {Key::End}},
    {KEY_PPAGE, {Key::PageUp}},
    {KEY_SPREVIOUS, {Key::PageUp, ui::kModShift}},
    {KEY_A3, {Key::PageUp}},
    {KEY_NPAGE, {Key::PageDown}},
    {KEY_SNEXT, {Key::PageDown, ui::kModShift}},
    {KEY_C3, {Key::PageDown}},
    {KEY_UP, {Key::Up}},
    {KEY_SR, {Key::Up, ui::kModShift}},
    {KEY_DOWN, {Key::Down}},
    {KEY_SF, {Key::Down, ui::kModShift}},
    {KEY_LEFT, {Key::Left}},
    {KEY_SLEFT, {Key::Left, ui::kModShift}},
    {KEY_RIGHT, {Key::Right}},
    {KEY_SRIGHT, {Key::Right, ui::kModShift}},
};

} // namespace

ui::InputEvent KeyEvent(ui::Key key, std::uint8_t modifiers) {
    ui::InputEvent event;
    event.kind = ui::InputEvent::Kind::Key;
    event.key = key;
    event.modifiers = modifiers;
    return event;
}

ui::InputEvent CharacterEvent(char32_t ch, std::uint8_t modifiers) {
    ui::InputEvent event = KeyEvent(Key::Character, modifiers);
    event.ch = ch;
    return event;
}

KeyMap::KeyMap() {
    for (const StandardCode& entry : kStandardCodes) {
        codes_[entry.code] = entry.binding;
    }
    // Relies on F1 to F12 being consecutive in Key: n = 12 gives F1 + 11.
    for (int n = 1; n <= 12; ++n) {
        codes_[KEY_F(n)] = {static_cast<Key>(static_cast<int>(Key::F1) + n - 1)};
    }
}

std::optional<ui::InputEvent> KeyMap::DecodeCode(int code) const {
    const auto found = codes_.find(code);
    if (found == codes_.end()) {
        return std::nullopt;
    }
    return KeyEvent(found->second.key, found->second.modifiers);
}

ui::InputEvent KeyMap::DecodeCharacter(char32_t ch) {
    // These cases must come before the control arithmetic below: Ctrl+I, for one, sends the same 9
    // as Tab and is reported as Tab.
    switch (ch) {
    case kTab:
        return KeyEvent(Key::Tab);
    case kLineFeed:
    case kCarriageReturn:
        return KeyEvent(Key::Enter);
    case kEscape:
        return KeyEvent(Key::Escape);
    case kBackspace:
    case kDelete:
        return KeyEvent(Key::Backspace);
    case 0:
        return CharacterEvent(U' ', ui::kModCtrl);
    default:
        break;
    }
    if (ch < 0x20) {
        // Ctrl+A is 1 ... Ctrl+Z is 26; the four after Escape are Ctrl+\ ] ^ _.
        const char32_t base = ch <= 26 ? U'a' - 1 : U'@';
        // For 3 this gives 96 + 3 = 99, 'c'; for 28 it gives 64 + 28 = 92, the backslash.
        return CharacterEvent(base + ch, ui::kModCtrl);
    }
    return CharacterEvent(ch);
}

} // namespace platform::terminal
