// A dialog over the host's window in a real terminal: the dialog demo run in tmux.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

const char* const kCaption = "Terminal test dialog";

class DialogInTmux : public korvel::test::TmuxTest {
protected:
    void Begin() override { Start(100, 30, {KORVEL_DIALOG_DEMO}, "Item 1"); }
};

bool Contains(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

TEST_F(DialogInTmux, DialogShowsOverTheHostWindow) {
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().rfind("┌", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back(), "Command:");
    int caption = -1;
    for (int i = 0; i < 30; ++i) {
        if (Contains(lines[i], kCaption)) {
            caption = i;
        }
    }
    ASSERT_GT(caption, 0) << tmux->Capture();
    // Below the caption: the name field, the list with its first items, the buttons.
    const auto below = [&](const char* text) {
        for (int i = caption + 1; i < 29; ++i) {
            if (Contains(lines[i], text)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(below("Name:"));
    EXPECT_TRUE(below("Item 2"));
    EXPECT_TRUE(below("OK"));
    EXPECT_TRUE(below("Cancel"));
}

TEST_F(DialogInTmux, KeysFillTheDialogAndEnterEndsIt) {
    tmux->SendText("abc");
    tmux->SendKeys({"Tab", "Down", "Down"});
    ASSERT_TRUE(tmux->WaitFor("Name:      abc")) << tmux->Capture();
    tmux->SendKeys({"Enter"});
    EXPECT_TRUE(tmux->WaitFor("Dialog: OK, name=abc, item=Item 3")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    // The prompt has the keys again.
    tmux->SendText("QUIT");
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command: QUIT")) << tmux->Capture();
    tmux->SendKeys({"Enter"});
    EXPECT_TRUE(tmux->WaitUntilEnded()) << tmux->Capture();
}

// The labels' mnemonics are underlined (SGR 4) and the "&" not shown; Alt and the letter
// move past a label or press a button.
TEST_F(DialogInTmux, MnemonicsAreUnderlinedAndAltUsesThem) {
    const std::string screen = tmux->CaptureWithAttributes();
    for (const char* marked : {"\x1b[4mN", "\x1b[4mO", "\x1b[4mC"}) {
        EXPECT_NE(screen.find(marked), std::string::npos) << marked << "\n" << screen;
    }
    EXPECT_EQ(screen.find('&'), std::string::npos);
    tmux->SendKeys({"Tab", "M-n"});
    tmux->SendText("xy");
    ASSERT_TRUE(tmux->WaitFor("Name:      xy")) << tmux->Capture();
    tmux->SendKeys({"M-c"});
    EXPECT_TRUE(tmux->WaitFor("Dialog: Cancel")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
}

TEST_F(DialogInTmux, EscapeCancels) {
    tmux->SendKeys({"Escape"});
    EXPECT_TRUE(tmux->WaitFor("Dialog: Cancel")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
}

TEST_F(DialogInTmux, ResizeStormAndATooSmallTerminalLeaveTheDialogWorking) {
    for (int i = 0; i < 30; ++i) {
        tmux->Resize(30 + (i * 23) % 100, 8 + (i * 11) % 30);
    }
    tmux->Resize(20, 6);
    // A height the storm never had: the prompt on its last row is the last size drawn.
    tmux->Resize(90, 40);
    ASSERT_TRUE(tmux->WaitForLine(39, "Command:")) << tmux->Capture();
    EXPECT_EQ(tmux->CaptureLines().size(), 40u);
    EXPECT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("Item 1")) << tmux->Capture();
    tmux->SendKeys({"Tab", "Down", "Enter"});
    EXPECT_TRUE(tmux->WaitFor("Dialog: OK, name=, item=Item 2")) << tmux->Capture();
}

} // namespace
} // namespace platform::terminal
