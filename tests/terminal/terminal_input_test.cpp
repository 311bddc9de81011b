/*
 * Types raw bytes into the pseudo terminal and compares the text of the events the display makes
 * of them. Keys run for several terminal types, mouse reports for a type that uses their encoding.
 * The resize tests change the terminal's size first and then type a q, whose event has to come
 * last.
 */
#include "terminal_fixture.h"

#include <tuple>

namespace platform::terminal {
namespace {

struct InputCase {
    std::string bytes;
    std::vector<std::string> events;
};

// Makes a failing case readable: a control byte prints as ^ and the byte plus 0x40, so ESC [ Z
// comes out as ^[[Z.
std::ostream& operator<<(std::ostream& out, const InputCase& c) {
    for (unsigned char byte : c.bytes) {
        out << (byte < 0x20 ? "^" + std::string(1, static_cast<char>(byte + 0x40))
                            : std::string(1, static_cast<char>(byte)));
    }
    return out;
}

class TerminalInput : public TerminalFixture,
                      public ::testing::TestWithParam<std::tuple<const char*, InputCase>> {};

// EventsOf ends its list at Ctrl+a, so no case can expect that event. The lone ESC is followed by
// that 0x01 and must still come out as Escape.
TEST_P(TerminalInput, BytesOfTheTerminalBecomeEvents) {
    const auto& [type, c] = GetParam();
    Open(80, 24, type);
    EXPECT_EQ(EventsOf(c.bytes), c.events);
}

// The number after the semicolon is 1 plus the modifier bits: 2 is Shift, 5 is Ctrl. The zero byte
// is built by count, since a string made from a literal would end before it.
const InputCase kKeys[] = {
    {"\r", {"Enter"}},
    {"\t", {"Tab"}},
    {"\x1b[Z", {"Shift+Tab"}},
    {"\x7f", {"Backspace"}},
    {"\x1b[3~", {"Delete"}},
    {"\x1b[H", {"Home"}},
    {"\x1bOF", {"End"}},
    {"\x1b[5~", {"PageUp"}},
    {"\x1b[6~", {"PageDown"}},
    {"\x1b[A\x1bOB", {"Up", "Down"}},
    {"\x1b[1;2A", {"Shift+Up"}},
    {"\x1b[1;2B", {"Shift+Down"}},
    {"\x1b[1;2D\x1b[1;2C", {"Shift+Left", "Shift+Right"}},
    {"\x1b[1;5A", {"Ctrl+Up"}},
    {"\x1bOP", {"F1"}},
    {"\x1b[24~", {"F12"}},
    {"\x1b[21;2~", {"Shift+F10"}},
    {"\x1b[29~", {"Menu"}},
    {std::string(1, '\0'), {"Ctrl+Space"}},
    {"ab", {"a", "b"}},
    {"é中", {"é", "中"}},
    {"\xf0\x9d\x84\x9e", {"𝄞"}},
    {"\x1b", {"Escape"}},
    {"\x1bx", {"Alt+x"}},
    {"\x03", {"Ctrl+c"}},
};

INSTANTIATE_TEST_SUITE_P(Keys, TerminalInput,
                         ::testing::Combine(::testing::Values("xterm-256color", "screen",
                                                              "tmux-256color"),
                                            ::testing::ValuesIn(kKeys)));

// SGR reports (1006), as xterm's description asks for: button;column;row, from 1.
const InputCase kMouse[] = {
    {"\x1b[<0;5;3M", {"LeftDown 4,2"}},
    {"\x1b[<0;5;3M\x1b[<0;5;3m", {"LeftDown 4,2", "LeftUp 4,2"}},
    {"\x1b[<2;10;1M\x1b[<2;10;1m", {"RightDown 9,0", "RightUp 9,0"}},
    {"\x1b[<64;1;1M", {"WheelUp 0,0"}},
    {"\x1b[<65;80;24M", {"WheelDown 79,23"}},
    {"\x1b[<4;2;2M", {"Shift+LeftDown 1,1"}},
    {"\x1b[<16;2;2M", {"Ctrl+LeftDown 1,1"}},
    {"\x1b[<20;2;2M", {"Ctrl+Shift+LeftDown 1,1"}},
    {"\x1b[<69;2;2M", {"Shift+WheelDown 1,1"}},
};

// Shift adds 4 to the button and Ctrl 16, so 69 is Shift with wheel down (65).
INSTANTIATE_TEST_SUITE_P(Mouse, TerminalInput,
                         ::testing::Combine(::testing::Values("xterm-256color"),
                                            ::testing::ValuesIn(kMouse)));

// The classic reports (1000) of descriptions without SGR: ESC [ M, then button, column
// and row each plus 32.
const InputCase kClassicMouse[] = {
    {"\x1b[M %#", {"LeftDown 4,2"}},
    {"\x1b[M %#\x1b[M#%#", {"LeftDown 4,2", "LeftUp 4,2"}},
    {"\x1b[M`!!", {"WheelUp 0,0"}},
};

// % is 37, column 5, and # is 35, row 3: 4,2 from 0. As a button # is 3, a release that names no
// button, so LeftUp depends on the press before it.
INSTANTIATE_TEST_SUITE_P(ClassicMouse, TerminalInput,
                         ::testing::Combine(::testing::Values("screen"),
                                            ::testing::ValuesIn(kClassicMouse)));

class TerminalResize : public TerminalFixture, public ::testing::Test {};

TEST_F(TerminalResize, ReportsTheNewSize) {
    Open(80, 24);
    pty->Resize(50, 20);
    EXPECT_EQ(EventsOf("q"), (std::vector<std::string>{"Resize 50x20", "q"}));
    EXPECT_EQ(display->width(), 50);
    EXPECT_EQ(display->height(), 20);
}

// Resizes may be merged, so the number of events is left open; only the last one before the q must
// carry the final size.
TEST_F(TerminalResize, StormEndsAtTheLastSize) {
    Open(80, 24);
    for (int i = 0; i < 40; ++i) {
        pty->Resize(20 + i * 3 % 97, 5 + i % 31);
    }
    pty->Resize(1, 1);
    pty->Resize(77, 22);
    const std::vector<std::string> events = EventsOf("q");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "Resize 77x22");
    EXPECT_EQ(events.back(), "q");
    EXPECT_EQ(display->width(), 77);
    EXPECT_EQ(display->height(), 22);
}

} // namespace
} // namespace platform::terminal
