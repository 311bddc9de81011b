// The host as a user runs it: zorn in a real terminal (tmux), keys typed at its prompt and the
// pane read back.
#include "korvel_test/run_zorn.h"
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

using korvel::test::TmuxSession;

class ZornInTmux : public korvel::test::TmuxTest {
protected:
    void Begin() override { StartZorn(); }
};

TEST_F(ZornInTmux, PromptAtTheBottomBelowTheDrawingArea) {
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().rfind("┌─ Drawing1.dwg ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back(), "Command:");
}

TEST_F(ZornInTmux, TypedCommandRunsAndItsOutputShows) {
    Run("LUNITS");
    ASSERT_TRUE(tmux->WaitFor("LUNITS = 2")) << tmux->Capture();
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[27], "Command: LUNITS");
    EXPECT_EQ(lines[28], "LUNITS = 2");
    EXPECT_EQ(lines[29], "Command:");
}

TEST_F(ZornInTmux, ALineLongerThanTheTerminalGoesOnOverTheNextRow) {
    // The end of a long message is what tells the user what happened.
    const std::string path = "/no-such-folder/" + std::string(90, 'x') + ".scr";
    tmux->SendText("SCRIPT " + path);
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitFor("xx.scr: No such file or directory.")) << tmux->Capture();
    const std::vector<std::string> lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 30u);
    const std::string message = "Cannot run script " + path + ": No such file or directory.";
    EXPECT_EQ(lines[27], message.substr(0, 100)) << tmux->Capture();
    EXPECT_EQ(lines[28], message.substr(100)) << tmux->Capture();
    // Above it, the end of the line typed, itself longer than the terminal.
    EXPECT_EQ(lines[26], ("Command: SCRIPT " + path).substr(100)) << tmux->Capture();
}

TEST_F(ZornInTmux, LineEditingAndCallingBackALine) {
    tmux->SendText("(setvar \"LUNITS\" 3)");
    tmux->SendKeys({"Home", "Delete", "End", "BSpace"});
    tmux->SendText("4)");
    tmux->SendKeys({"Left", "Left", "BSpace", "Right", "Right"});
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command: setvar \"LUNITS\" 4)")) << tmux->Capture();
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
    Run("(setvar \"LUNITS\" 4)");
    Run("LUNITS");
    ASSERT_TRUE(tmux->WaitFor("LUNITS = 4")) << tmux->Capture();
    tmux->SendKeys({"Up"});
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command: LUNITS")) << tmux->Capture();
    tmux->SendKeys({"Up"});
    EXPECT_TRUE(tmux->WaitForLine(-1, "Command: (setvar \"LUNITS\" 4)")) << tmux->Capture();
    tmux->SendKeys({"Down", "Down"});
    EXPECT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
}

TEST_F(ZornInTmux, WheelAndPageKeysScrollTheHistory) {
    Run("(setvar \"LUNITS\" 3)");
    Run("LUNITS");
    ASSERT_TRUE(tmux->WaitFor("LUNITS = 3")) << tmux->Capture();
    Run("(setvar \"LUNITS\" 2)");
    for (int i = 0; i < 3; ++i) {
        Run("LUNITS");
    }
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
    ASSERT_TRUE(tmux->WaitUntilGone("LUNITS = 3")) << tmux->Capture();
    // Two notches up over the history: six lines back.
    tmux->Mouse(64, 10, 27);
    tmux->Mouse(64, 10, 27);
    EXPECT_TRUE(tmux->WaitForLine(27, "LUNITS = 3")) << tmux->Capture();
    tmux->Mouse(65, 10, 27);
    tmux->Mouse(65, 10, 27);
    EXPECT_TRUE(tmux->WaitUntilGone("LUNITS = 3")) << tmux->Capture();
    tmux->SendKeys({"PPage", "PPage"});
    EXPECT_TRUE(tmux->WaitForLine(27, "LUNITS = 3")) << tmux->Capture();
}

TEST_F(ZornInTmux, ResizeStormLeavesTheHostUsable) {
    for (int i = 0; i < 40; ++i) {
        tmux->Resize(10 + (i * 29) % 120, 2 + (i * 13) % 40);
    }
    tmux->Resize(1, 1);
    // A height the storm never had: the prompt on its last row is the last size drawn.
    tmux->Resize(80, 45);
    ASSERT_TRUE(tmux->WaitForLine(44, "Command:")) << tmux->Capture();
    EXPECT_EQ(tmux->CaptureLines().front().rfind("┌─ Drawing1.dwg ", 0), 0u) << tmux->Capture();
    Run("LUNITS");
    ASSERT_TRUE(tmux->WaitForLine(43, "LUNITS = 2")) << tmux->Capture();
    EXPECT_EQ(tmux->CaptureLines().size(), 45u);
}

TEST_F(ZornInTmux, QuitEndsTheHost) {
    Run("QUIT");
    EXPECT_TRUE(tmux->WaitUntilEnded()) << tmux->Capture();
}

// The terminal is given back first, so that the reason stays on it.
TEST(ZornInTmuxUnstarted, AHostThatCannotStartSaysWhyAfterTheScreenIsGone) {
    if (!TmuxSession::Available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    const std::string command = "'" + korvel::test::ZornProgram().string() +
                                "' --codepage 4242; echo \"zorn ended: $?\"; exec sleep 600";
    TmuxSession tmux(80, 12, {"/bin/sh", "-c", command});
    ASSERT_TRUE(tmux.WaitFor("zorn ended: 2")) << tmux.Capture();
    const std::string screen = tmux.Capture();
    EXPECT_NE(screen.find("Code page 4242 is not available."), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Command:"), std::string::npos) << screen;
}

} // namespace
} // namespace platform::terminal
