// The browser's help as a user sees it in a real terminal (tmux), on the shipped support
// folder: F1 in the browser, the topic's text with its links, a link followed, Escape back.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

const std::string kBrowser = "Korvel - System Variables";
const std::string kKeysHint = "Tab: link  Enter: follow  Backspace: back  Esc: close";

class HelpInTmux : public korvel::test::TmuxTest {
protected:
    void Begin() override {
        StartZorn();
        Run("KORVEL");
        ASSERT_TRUE(tmux->WaitFor(kBrowser)) << tmux->Capture();
    }

    // F1, and the help window up with its page at the top of the topic.
    void AskForHelp() {
        tmux->SendKeys({"F1"});
        ASSERT_TRUE(tmux->WaitFor(kKeysHint)) << tmux->Capture();
        EXPECT_TRUE(tmux->WaitUntilGone(kBrowser)) << tmux->Capture();
    }

    // The row of the pane where `text` shows inside the help window's frame, or -1.
    int RowInHelp(const std::string& text) {
        const auto [column, row] = tmux->Locate("║ " + text);
        return column >= 0 ? row : -1;
    }

    bool LineHolds(int row, const std::string& text) {
        const std::vector<std::string> lines = tmux->CaptureLines();
        return row >= 0 && row < static_cast<int>(lines.size()) &&
               lines[static_cast<std::size_t>(row)].find(text) != std::string::npos;
    }

    // Escape, and the browser back on top.
    void CloseHelp() {
        tmux->SendKeys({"Escape"});
        ASSERT_TRUE(tmux->WaitUntilGone(kKeysHint)) << tmux->Capture();
        ASSERT_TRUE(tmux->WaitFor(kBrowser)) << tmux->Capture();
    }
};

TEST_F(HelpInTmux, F1ShowsTheTopicWithItsLinksAndEscapeGoesBack) {
    const auto maskCursor = tmux->Cursor();
    ASSERT_TRUE(maskCursor.has_value());
    AskForHelp();
    EXPECT_TRUE(tmux->WaitFor("═ System Variable Browser ═")) << tmux->Capture();
    const int heading = RowInHelp("System Variable Browser ");
    ASSERT_GE(heading, 0) << tmux->Capture();
    EXPECT_EQ(RowInHelp("======================= "), heading + 1) << tmux->Capture();
    EXPECT_GT(RowInHelp("* Narrowing the list with a mask "), heading) << tmux->Capture();
    // The page shows no caret of its own, and none from the browser below.
    EXPECT_TRUE(tmux->WaitForCursor(std::nullopt));

    // The first link is "The catalogue" in the text: the status line says where it goes,
    // Enter follows it and Backspace comes back to the top of the topic.
    tmux->SendKeys({"Tab"});
    ASSERT_TRUE(tmux->WaitFor("Link to #catalogue")) << tmux->Capture();
    tmux->SendKeys({"Enter"});
    ASSERT_TRUE(tmux->WaitUntilGone("║ ======================= ")) << tmux->Capture();
    // The section's heading is in sight, as high as the end of the page lets it go.
    const int followed = RowInHelp("The catalogue ");
    ASSERT_GE(followed, heading) << tmux->Capture();
    EXPECT_TRUE(LineHolds(followed + 1, "║ ------------- ")) << tmux->Capture();
    tmux->SendKeys({"BSpace"});
    ASSERT_TRUE(tmux->WaitFor("======================= ")) << tmux->Capture();
    EXPECT_EQ(RowInHelp("System Variable Browser "), heading) << tmux->Capture();

    CloseHelp();
    EXPECT_TRUE(tmux->WaitFor("Mask:")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitForCursor(maskCursor)) << "the caret is not back in the mask";
}

TEST_F(HelpInTmux, ACaretThatTheBrowserTakesBackStaysUnderTheHelpWindow) {
    // A value that the check refuses: once the help window has the focus, the check gives
    // it back to the value below the help window.
    tmux->SendKeys({"Tab", "Tab"});
    tmux->SendText("99x");
    ASSERT_TRUE(tmux->WaitFor("New value:  99x ")) << tmux->Capture();
    const auto [column, row] = tmux->Locate("New value:  99x ");
    const std::pair<int, int> afterValue{column + 15, row};
    ASSERT_TRUE(tmux->WaitForCursor(afterValue)) << tmux->Capture();
    AskForHelp();
    EXPECT_TRUE(tmux->WaitForCursor(std::nullopt)) << "the browser's caret shows through";
    CloseHelp();
    EXPECT_TRUE(tmux->WaitForCursor(afterValue));
}

TEST_F(HelpInTmux, HelpOpenedOnALargeTerminalShrinksWithIt) {
    // Opened while the terminal is large, the help takes most of it; the terminal made
    // small again must not leave it too large to show or to close.
    tmux->Resize(140, 45);
    ASSERT_TRUE(tmux->WaitFor(kBrowser)) << tmux->Capture();
    AskForHelp();
    const int wideRow = tmux->Locate(kKeysHint).second;
    ASSERT_GE(wideRow, 30) << tmux->Capture();
    tmux->Resize(100, 30);
    // The hint moves up with the help's bottom edge once the screen is drawn anew.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tmux->Locate(kKeysHint).second >= wideRow &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto [column, row] = tmux->Locate(kKeysHint);
    EXPECT_GE(column, 0) << tmux->Capture();
    EXPECT_LT(row, 30) << tmux->Capture();
    EXPECT_EQ(tmux->Capture().find("too small"), std::string::npos) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("═ System Variable Browser ═")) << tmux->Capture();
    CloseHelp();
}

} // namespace
