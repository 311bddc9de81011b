// A module's dialog in zorn in a real terminal: the window system's test module, its dialog,
// a message box and a pop-up menu over the host's window, driven by keys.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// The caption stands for the dialog itself: the tests take it as open while this text is on the
// screen and as ended once it is gone.
const char* const kCaption = "UI Test";

class ZornDialogInTmux : public korvel::test::TmuxTest {
protected:
    // Waiting for the caption keeps a test from sending keys before the dialog is there to take
    // them.
    void Begin() override {
        StartZorn(100, 30, {"--load", KORVEL_UI_TEST_MODULE});
        Run("UITEST");
        ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    }
};

TEST_F(ZornDialogInTmux, DialogShowsItsControlsOverTheHostWindow) {
    const std::string screen = tmux->Capture();
    for (const char* text : {"Name:", "Value:", "Ask", "Open...", "Save...", "OK", "Cancel"}) {
        EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
    }
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    // A search from the end limited to position 0 asks whether the line starts with the text; the
    // rest of the title row is left open.
    EXPECT_EQ(lines.front().rfind("┌─ Drawing1.dwg ", 0), 0u) << screen;
    EXPECT_EQ(lines[28], "Command: UITEST") << screen;
    EXPECT_EQ(lines.back(), "Command:") << screen;
}

// The name field has the focus from the start, so the text needs no Tab first. The last line, -1,
// must be an empty prompt again.
TEST_F(ZornDialogInTmux, TypedNameAndEnterEndTheDialog) {
    tmux->SendText("Ann");
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitFor("ok: name=Ann")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
}

// Each answer is awaited before the next key, so that Escape reaches the dialog and not the
// message box still above it.
TEST_F(ZornDialogInTmux, MessageBoxOverTheDialog) {
    // Name, list, value, then the Ask button; Enter on a focused button presses it.
    tmux->SendKeys({"Tab", "Tab", "Tab", "Enter"});
    ASSERT_TRUE(tmux->WaitFor("Keep the name?")) << tmux->Capture();
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitFor("answer 6")) << tmux->Capture(); // IDYES, the default
    EXPECT_TRUE(tmux->WaitUntilGone("Keep the name?")) << tmux->Capture();
    tmux->SendKeys({"Escape"});
    EXPECT_TRUE(tmux->WaitFor("cancel")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
}

// One Tab leads from the name to the list. A menu asked for by key carries -1,-1 in place of a
// mouse position.
TEST_F(ZornDialogInTmux, ContextMenuKeyFromTheKeyboardGivesNoPoint) {
    tmux->SendKeys({"Tab", "S-F10"});
    EXPECT_TRUE(tmux->WaitFor("no menu at -1,-1")) << tmux->Capture();
}

TEST_F(ZornDialogInTmux, RightClickOnTheListOpensItsMenu) {
    const auto [x, y] = tmux->Locate("gamma");
    // A negative column means that the text was not found, and a click there would test nothing.
    ASSERT_GE(x, 0) << tmux->Capture();
    tmux->RightClick(x, y);
    ASSERT_TRUE(tmux->WaitFor("Select all")) << tmux->Capture();
    // The menu opens with nothing highlighted: Down goes to its first item.
    tmux->SendKeys({"Down", "Enter"});
    EXPECT_TRUE(tmux->WaitFor("menu: 4 selected")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone("Select all")) << tmux->Capture();
}

TEST_F(ZornDialogInTmux, ClickOnCancelEndsTheDialog) {
    const auto [x, y] = tmux->Locate("Cancel");
    ASSERT_GE(x, 0) << tmux->Capture();
    tmux->Click(x, y);
    EXPECT_TRUE(tmux->WaitFor("cancel")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
}

// The dialog must survive while it cannot be drawn: 30x10 is below the 54x13 it needs. Going back
// to the starting size of 100x30 lets its place be compared with the one before, and Escape shows
// that it still takes keys.
TEST_F(ZornDialogInTmux, ATooSmallTerminalSaysSoAndTheDialogComesBackWhenItGrows) {
    const auto before = tmux->Locate(kCaption);
    ASSERT_GE(before.first, 0) << tmux->Capture();
    tmux->Resize(30, 10);
    ASSERT_TRUE(tmux->WaitFor("Terminal too small:")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("need 54x13, have 30x10")) << tmux->Capture();
    EXPECT_EQ(tmux->Capture().find(kCaption), std::string::npos) << tmux->Capture();
    tmux->Resize(100, 30);
    ASSERT_TRUE(tmux->WaitUntilGone("too small")) << tmux->Capture();
    ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    EXPECT_EQ(tmux->Locate(kCaption), before) << tmux->Capture();
    tmux->SendKeys({"Escape"});
    EXPECT_TRUE(tmux->WaitFor("cancel")) << tmux->Capture();
}

} // namespace
} // namespace platform::terminal
