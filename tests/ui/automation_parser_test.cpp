// The automation protocol's lines: what each parses to, and the lines it refuses.
#include "automation/automation_parser.h"

#include <gtest/gtest.h>

using platform::ui::AutomationCommand;
using platform::ui::Key;
using platform::ui::ParseAutomationLine;

namespace {

using Kind = AutomationCommand::Kind;

// Blanks around and between the words are skipped. An id of -1 is taken as its low 16 bits,
// 0xFFFF, and a command without an id, such as dump, leaves it 0.
TEST(AutomationParser, ParsesEachAction) {
    struct Case {
        const char* line;
        Kind kind;
        int id;
    };
    const Case cases[] = {
        {"click 1204", Kind::Click, 1204},          {"rclick 2", Kind::RightClick, 2},
        {"dblclick 1204", Kind::DoubleClick, 1204}, {"click -1", Kind::Click, 0xFFFF},
        {"menu 32767", Kind::Menu, 32767},          {"dump", Kind::Dump, 0},
        {"select 1204", Kind::Select, 1204},        {"  click   7  ", Kind::Click, 7},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseAutomationLine(c.line);
        // The assertion ends the test before an empty optional is dereferenced below, and prints
        // the parser's own error.
        ASSERT_TRUE(parsed.command.has_value()) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        EXPECT_EQ(parsed.command->id, c.id) << c.line;
    }
}

TEST(AutomationParser, SelectTakesIndexesInOrder) {
    const auto parsed = ParseAutomationLine("select 1204 3 0 12");
    ASSERT_TRUE(parsed.command);
    // The indexes keep the order of the line and are not sorted. A select with no index is valid
    // too and gives an empty list.
    EXPECT_EQ(parsed.command->indexes, (std::vector<int>{3, 0, 12}));
    EXPECT_TRUE(ParseAutomationLine("select 1204").command->indexes.empty());
}

// One blank separates the word from its text and the rest belongs to the text, so "type  two
// blanks " keeps one blank in front and one at the end. A bare "type" is valid and gives empty
// text.
TEST(AutomationParser, TypeKeepsEveryBlankAfterTheFirst) {
    struct Case {
        const char* line;
        std::u32string text;
    };
    // The text is decoded from UTF-8 to whole code points: the last row's six bytes become two
    // characters, not three as UTF-16 would need.
    const Case cases[] = {
        {"type abc", U"abc"},
        {"type  two  blanks ", U" two  blanks "},
        {"type", U""},
        {"type \xc3\xa9\xf0\x9f\x98\x80", U"\u00e9\U0001F600"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseAutomationLine(c.line);
        ASSERT_TRUE(parsed.command) << c.line;
        EXPECT_EQ(parsed.command->kind, Kind::Type);
        EXPECT_EQ(parsed.command->text, c.text) << c.line;
    }
}

TEST(AutomationParser, KeyNamesWithModifiers) {
    struct Case {
        const char* name;
        Key key;
        char32_t ch;
        std::uint8_t modifiers;
    };
    using namespace platform::ui;
    // Named keys leave ch at 0, while Space counts as a character key holding U' '. A plus sign
    // joins modifiers but can also be the key itself: "Shift++" is Shift with '+'. Key names
    // ignore case, as "enter" shows, and a lone character may take several bytes in UTF-8.
    const Case cases[] = {
        {"Tab", Key::Tab, 0, 0},
        {"Shift+Tab", Key::Tab, 0, kModShift},
        {"enter", Key::Enter, 0, 0},
        {"Escape", Key::Escape, 0, 0},
        {"F1", Key::F1, 0, 0},
        {"Shift+F10", Key::F10, 0, kModShift},
        {"PageDown", Key::PageDown, 0, 0},
        {"Shift+Down", Key::Down, 0, kModShift},
        {"Ctrl+Space", Key::Character, U' ', kModCtrl},
        {"Space", Key::Character, U' ', 0},
        {"Alt+Right", Key::Right, 0, kModAlt},
        {"Ctrl+Shift+Up", Key::Up, 0, kModCtrl | kModShift},
        {"x", Key::Character, U'x', 0},
        {"+", Key::Character, U'+', 0},
        {"Shift++", Key::Character, U'+', kModShift},
        {"\xc3\xa9", Key::Character, U'\u00e9', 0},
    };
    for (const Case& c : cases) {
        const auto key = platform::ui::ParseKeyName(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(key->key, c.key) << c.name;
        EXPECT_EQ(key->ch, c.ch) << c.name;
        EXPECT_EQ(key->modifiers, c.modifiers) << c.name;
    }
}

// A refusal must give no command and a message that is not empty. The lines cover unknown words,
// missing, surplus and non-numeric arguments, and values out of range: 70000 does not fit in 16
// bits, and menu refuses -5 although click accepts -1. Command words, unlike key names, depend on
// case, so "CLICK 1" fails. "key ab" is neither a known name nor a single character.
TEST(AutomationParser, RefusesMalformedLines) {
    for (const char* line : {"",
                             "   ",
                             "frobnicate",
                             "click",
                             "click x",
                             "click 1 2",
                             "click 70000",
                             "dblclick",
                             "dblclick 1 2",
                             "key",
                             "key Nothing",
                             "key ab",
                             "key Tab Tab",
                             "select",
                             "select x",
                             "select 1 -1",
                             "select 1 y",
                             "menu",
                             "menu -5",
                             "dump now",
                             "resize 0 10",
                             "resize 10",
                             "CLICK 1"}) {
        // The quotes in the messages below make the empty line and the line of blanks visible in a
        // failure.
        const auto parsed = ParseAutomationLine(line);
        EXPECT_FALSE(parsed.command.has_value()) << "'" << line << "'";
        EXPECT_FALSE(parsed.error.empty()) << "'" << line << "'";
    }
}

} // namespace
