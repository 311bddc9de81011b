// The browser as a new user meets it: zorn started in a real terminal (tmux) on the shipped
// support folder, KORVEL typed at the prompt, a variable found by its mask, a new value typed
// and confirmed, and the value read back on the command line.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace {

const std::string kCaption = "Korvel - System Variables";

class BrowserInTmux : public korvel::test::TmuxTest {
protected:
    void Begin() override { StartZorn(); }

    // Opens the browser and goes to the new value of the second variable whose name ends
    // in SIZE: the mask, then Tab to the list, Down, and Tab to the new value.
    void OpenAtGripSize() {
        Run("KORVEL");
        ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
        tmux->SendText("*SIZE");
        ASSERT_TRUE(tmux->WaitFor("Mask: *SIZE")) << tmux->Capture();
        ASSERT_TRUE(tmux->WaitFor("TEXTSIZE")) << tmux->Capture();
        tmux->SendKeys({"Tab", "Down"});
        ASSERT_TRUE(tmux->WaitFor("Size of a grip box")) << tmux->Capture();
        tmux->SendKeys({"Tab"});
    }
};

TEST_F(BrowserInTmux, ANewValueTypedAndConfirmedIsSet) {
    OpenAtGripSize();
    EXPECT_TRUE(tmux->WaitFor("Current:    5")) << tmux->Capture();
    tmux->SendText("7");
    ASSERT_TRUE(tmux->WaitFor("New value:  7 ")) << tmux->Capture();
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    Run("SETVAR GRIPSIZE");
    EXPECT_TRUE(tmux->WaitFor("GRIPSIZE = 7")) << tmux->Capture();
}

TEST_F(BrowserInTmux, ARefusedValueSaysWhyAndCancelKeepsTheOldOne) {
    OpenAtGripSize();
    tmux->SendText("0");
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitFor("The value is out of range.")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    Run("SETVAR GRIPSIZE");
    EXPECT_TRUE(tmux->WaitFor("GRIPSIZE = 5")) << tmux->Capture();
}

TEST_F(BrowserInTmux, AFieldScrolledByTypingSlidesBackAsTextIsDeleted) {
    Run("KORVEL");
    ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    // 27 characters in the 20-cell mask: its start scrolls out of view.
    tmux->SendText("LUNITSabcdefghijklmnopqrstu");
    ASSERT_TRUE(tmux->WaitFor("Mask: cdefghijklmnopqrstu")) << tmux->Capture();
    tmux->SendKeys({"BSpace", "BSpace", "BSpace"});
    // The field stays full: the text slides right as it shrinks.
    EXPECT_TRUE(tmux->WaitFor("Mask: Sabcdefghijklmnopqr ")) << tmux->Capture();
    tmux->SendKeys(std::vector<std::string>(18, "BSpace"));
    EXPECT_TRUE(tmux->WaitFor("Mask: LUNITS ")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("How lengths are shown")) << tmux->Capture();
    tmux->SendKeys({"End"});
    EXPECT_TRUE(tmux->WaitFor("Mask: LUNITS ")) << tmux->Capture();
}

} // namespace
