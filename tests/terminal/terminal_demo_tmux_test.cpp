// The terminal display in a real terminal: the demo program run in tmux, keys sent as a
// user types them, the pane read back.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

class DemoInTmux : public korvel::test::TmuxTest {
protected:
    // The demo prints the size of its own buffer, so this text belongs to a screen painted for a
    // pane of 100 by 30.
    void Begin() override { Start(100, 30, {KORVEL_DEMO}, "Size: 100x30"); }
};

TEST_F(DemoInTmux, ScreenIsFramedWithWideCharactersInPlace) {
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(lines.front().rfind("┌─ Terminal demo ─", 0), 0u) << lines.front();
    EXPECT_EQ(
        lines.back(), "└" + [] {
            std::string line;
            // 100 columns less the two corners.
            for (int i = 0; i < 98; ++i) {
                line += "─";
            }
            return line;
        }() + "┘");
    // Three wide characters take six columns: " end" and the frame stay where they belong.
    EXPECT_EQ(lines[2].rfind("│ Wide: 中文字 end", 0), 0u) << lines[2];
    // The frame character takes three bytes in UTF-8, so the last three bytes are the last
    // character of the line.
    EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "│");
}

struct KeyCase {
    std::vector<std::string> keys;
    std::string shown;
};

TEST_F(DemoInTmux, KeysArriveAsTheUserTypesThem) {
    const KeyCase cases[] = {
        {{"S-Up"}, "Shift+Up"}, {{"S-Down"}, "Shift+Down"}, {{"BTab"}, "Shift+Tab"},
        {{"Tab"}, "Tab"},       {{"Enter"}, "Enter"},       {{"BSpace"}, "Backspace"},
        {{"DC"}, "Delete"},     {{"Home"}, "Home"},         {{"End"}, "End"},
        {{"PPage"}, "PageUp"},  {{"NPage"}, "PageDown"},    {{"F1"}, "F1"},
        {{"F12"}, "F12"},       {{"S-F10"}, "Shift+F10"},   {{"C-Space"}, "Ctrl+Space"},
        {{"Escape"}, "Escape"}, {{"Left"}, "Left"},         {{"S-Right"}, "Shift+Right"},
    };
    for (const KeyCase& c : cases) {
        tmux->SendKeys(c.keys);
        // The space after the name closes it: without it, waiting for F1 would also accept F12.
        EXPECT_TRUE(tmux->WaitFor("│ Last: " + c.shown + " ")) << c.shown << "\n"
                                                               << tmux->Capture();
        // A marker between cases, so that the same key twice is seen twice.
        tmux->SendKeys({"x"});
        // Without the marker on the screen, a later case could match what an earlier one left
        // there, so the test stops.
        ASSERT_TRUE(tmux->WaitFor("│ Last: x ")) << tmux->Capture();
    }
    // Two bytes in UTF-8, which have to arrive as a single character event.
    tmux->SendText("é");
    EXPECT_TRUE(tmux->WaitFor("│ Last: é ")) << tmux->Capture();
}

TEST_F(DemoInTmux, MouseReportsArriveAtTheirCells) {
    tmux->Click(4, 2);
    // A click is a press and then a release. The newest event is listed first, so the release is
    // on the "Last:" row and the press on the row below.
    EXPECT_TRUE(tmux->WaitFor("│ Last: LeftUp 4,2 ")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("│       LeftDown 4,2 ")) << tmux->Capture();
    // Cells count from 0, so 29 is the bottom row of the 30.
    tmux->RightClick(90, 29);
    EXPECT_TRUE(tmux->WaitFor("│ Last: RightUp 90,29 ")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("│       RightDown 90,29 ")) << tmux->Capture();
    // In xterm's mouse reports 64 and 65 are the wheel, 0 is the left button, and 4 is added for
    // Shift.
    tmux->Mouse(64, 0, 0);
    EXPECT_TRUE(tmux->WaitFor("│ Last: WheelUp 0,0 ")) << tmux->Capture();
    tmux->Mouse(65, 0, 0);
    EXPECT_TRUE(tmux->WaitFor("│ Last: WheelDown 0,0 ")) << tmux->Capture();
    tmux->Mouse(0 + 4, 1, 1); // with Shift
    EXPECT_TRUE(tmux->WaitFor("│ Last: Shift+LeftDown 1,1 ")) << tmux->Capture();
}

TEST_F(DemoInTmux, ResizeStormLeavesTheRightSizeAndAWorkingProgram) {
    // Sizes change without waiting for the program, within widths of 40 to 129 and heights of 10
    // to 39; the second is 57 by 17.
    for (int i = 0; i < 30; ++i) {
        tmux->Resize(40 + (i * 17) % 90, 10 + (i * 7) % 30);
    }
    tmux->Resize(2, 2);
    // The loop never gives a width of 90, so the size awaited next can come only from this resize.
    tmux->Resize(90, 25);
    ASSERT_TRUE(tmux->WaitFor("Size: 90x25")) << tmux->Capture();
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines.back().rfind("└", 0), 0u) << tmux->Capture();
    tmux->SendKeys({"z"});
    EXPECT_TRUE(tmux->WaitFor("│ Last: z ")) << tmux->Capture();
    tmux->SendKeys({"C-q"});
    EXPECT_TRUE(tmux->WaitUntilEnded()) << tmux->Capture();
}

} // namespace
} // namespace platform::terminal
