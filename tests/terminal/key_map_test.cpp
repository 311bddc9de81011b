/*
 * Checks the two ways by which terminal input becomes key events. DecodeCharacter needs no KeyMap
 * object and turns any character into an event, reading control characters as keys or as Ctrl
 * combinations. DecodeCode looks up a curses key code in the map, which starts with the standard
 * codes and can be extended through Bind, and gives nothing for a code it does not hold.
 */
#include "key_map.h"

#include "curses_api.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

using ui::Key;

struct CharacterCase {
    char32_t read;
    Key key;
    char32_t ch;
    std::uint8_t modifiers;
};

class CharacterDecoding : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterDecoding, GivesKeyCharacterAndModifiers) {
    const CharacterCase& c = GetParam();
    const ui::InputEvent event = KeyMap::DecodeCharacter(c.read);
    EXPECT_EQ(event.kind, ui::InputEvent::Kind::Key);
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.ch, c.ch);
    EXPECT_EQ(event.modifiers, c.modifiers);
}

// Control characters with a key of their own come first: 8 is Backspace and not Ctrl+h, and 27 is
// Escape. Of the others, 1 to 26 map to lower-case letters (1 + 0x60 is "a"), 28 gives a backslash
// (28 + 0x40 is 0x5C), and 0 is Ctrl with the space bar.
INSTANTIATE_TEST_SUITE_P(Table, CharacterDecoding,
                         ::testing::Values(CharacterCase{U'\r', Key::Enter, 0, ui::kModNone},
                                           CharacterCase{U'\n', Key::Enter, 0, ui::kModNone},
                                           CharacterCase{U'\t', Key::Tab, 0, ui::kModNone},
                                           CharacterCase{27, Key::Escape, 0, ui::kModNone},
                                           CharacterCase{127, Key::Backspace, 0, ui::kModNone},
                                           CharacterCase{8, Key::Backspace, 0, ui::kModNone},
                                           CharacterCase{0, Key::Character, U' ', ui::kModCtrl},
                                           CharacterCase{1, Key::Character, U'a', ui::kModCtrl},
                                           CharacterCase{26, Key::Character, U'z', ui::kModCtrl},
                                           CharacterCase{28, Key::Character, U'\\', ui::kModCtrl},
                                           CharacterCase{U'q', Key::Character, U'q', ui::kModNone},
                                           CharacterCase{U'é', Key::Character, U'é', ui::kModNone},
                                           CharacterCase{U'𝄞', Key::Character, U'𝄞',
                                                         ui::kModNone}));

struct CodeCase {
    int code;
    Key key;
    std::uint8_t modifiers;
};

class CodeDecoding : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeDecoding, StandardCodesAreKnownFromTheStart) {
    const CodeCase& c = GetParam();
    // A newly made map with no bindings added, so the codes in the table have to come from the
    // constructor.
    const std::optional<ui::InputEvent> event = KeyMap{}.DecodeCode(c.code);
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, ui::InputEvent::Kind::Key);
    EXPECT_EQ(event->key, c.key);
    EXPECT_EQ(event->modifiers, c.modifiers);
}

// Shifted keys have curses codes of their own, so the modifier comes from the code itself:
// KEY_BTAB is Shift+Tab, and the scroll codes KEY_SR and KEY_SF are read as Shift+Up and
// Shift+Down.
INSTANTIATE_TEST_SUITE_P(
    Table, CodeDecoding,
    ::testing::Values(
        CodeCase{KEY_ENTER, Key::Enter, ui::kModNone}, CodeCase{KEY_BTAB, Key::Tab, ui::kModShift},
        CodeCase{KEY_BACKSPACE, Key::Backspace, ui::kModNone},
        CodeCase{KEY_DC, Key::Delete, ui::kModNone}, CodeCase{KEY_HOME, Key::Home, ui::kModNone},
        CodeCase{KEY_SEND, Key::End, ui::kModShift}, CodeCase{KEY_PPAGE, Key::PageUp, ui::kModNone},
        CodeCase{KEY_NPAGE, Key::PageDown, ui::kModNone}, CodeCase{KEY_SR, Key::Up, ui::kModShift},
        CodeCase{KEY_SF, Key::Down, ui::kModShift}, CodeCase{KEY_SLEFT, Key::Left, ui::kModShift},
        CodeCase{KEY_RIGHT, Key::Right, ui::kModNone}, CodeCase{KEY_F(1), Key::F1, ui::kModNone},
        CodeCase{KEY_F(12), Key::F12, ui::kModNone}));

TEST(KeyMapTest, UnknownCodeGivesNothing) {
    // F13 is a valid curses code that has no binding at the start, while KEY_MAX + 100 lies
    // outside the curses range; both must give an empty result.
    EXPECT_FALSE(KeyMap{}.DecodeCode(KEY_F(13)).has_value());
    EXPECT_FALSE(KeyMap{}.DecodeCode(KEY_MAX + 100).has_value());
}

TEST(KeyMapTest, BindingAddsOrReplacesACode) {
    KeyMap map;
    map.Bind(KEY_F(22), {Key::F10, ui::kModShift});
    // F1 is bound from the start, so this replaces an entry, whereas the F22 binding above adds
    // one.
    map.Bind(KEY_F(1), {Key::F2});
    EXPECT_EQ(map.DecodeCode(KEY_F(22))->key, Key::F10);
    EXPECT_EQ(map.DecodeCode(KEY_F(22))->modifiers, ui::kModShift);
    EXPECT_EQ(map.DecodeCode(KEY_F(1))->key, Key::F2);
}

} // namespace
} // namespace platform::terminal
