// The browser in the smallest usual terminal, 80x24, where it leaves the host nothing but
// the last row: what the host prints while it is up must show there.
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

namespace {

const std::string kCaption = "Korvel - System Variables";

class BrowserIn80x24 : public korvel::test::TmuxTest {
protected:
    void Begin() override {
        StartZorn(80, 24);
        Run("KORVEL");
        ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    }

    void ClickOn(const std::string& text) {
        const auto [x, y] = tmux->Locate(text);
        ASSERT_GE(x, 0) << text << "\n" << tmux->Capture();
        tmux->Click(x + 1, y);
    }

    // Save, with `name` typed over the file dialog's proposal.
    void SaveAs(const std::string& name) {
        ClickOn("Save all...");
        ASSERT_TRUE(tmux->WaitFor("Save As")) << tmux->Capture();
        tmux->SendText(name);
        tmux->SendKeys({"Enter"});
        ASSERT_TRUE(tmux->WaitUntilGone("Save As")) << tmux->Capture();
    }
};

TEST_F(BrowserIn80x24, TheBrowserLeavesTheLastRowToTheHost) {
    const auto lines = tmux->CaptureLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.back(), "Command:") << tmux->Capture();
    EXPECT_NE(lines[22].find("size"), std::string::npos) << tmux->Capture();
    // Nor does it take that row when the user makes it taller.
    tmux->SendKeys({"M-Down", "M-Down"});
    tmux->SendText("L");
    ASSERT_TRUE(tmux->WaitFor("Mask: L ")) << tmux->Capture();
    EXPECT_EQ(tmux->CaptureLines().back(), "Command:") << tmux->Capture();
}

TEST_F(BrowserIn80x24, AFailedSaveSaysSoOnTheLastRowWhileTheBrowserStaysUp) {
    // No one, root included, can make a file there.
    SaveAs("/proc/vars.svf");
    EXPECT_TRUE(tmux->WaitForLine(-1, "The file /proc/vars.svf cannot be written."))
        << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
}

TEST_F(BrowserIn80x24, ASaveSaysWhereTheFileWent) {
    const std::string file = (folder / "vars.svf").string();
    SaveAs(file);
    EXPECT_TRUE(tmux->WaitForLine(-1, "The file " + file + " was written.")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    EXPECT_EQ(folder.Read("vars.svf").rfind("_LUNITS ", 0), 0u);
}

TEST_F(BrowserIn80x24, ALineTooLongForTheRowKeepsItsStartAndItsEnd) {
    const std::string name =
        "/proc/a-file-name-long-enough-to-make-the-message-wider-than-the-terminal.svf";
    SaveAs(name);
    ASSERT_TRUE(tmux->WaitFor("cannot be written.")) << tmux->Capture();
    const std::string last = tmux->CaptureLines().back();
    EXPECT_EQ(last.rfind("The file /proc/a-file-name-long", 0), 0u) << last;
    EXPECT_NE(last.find("\xe2\x80\xa6"), std::string::npos) << last; // the ellipsis
    EXPECT_NE(last.find("-terminal.svf cannot be written."), std::string::npos) << last;
    // Once the browser is gone the prompt is back and the whole line is in the history.
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("The file " + name.substr(0, 60))) << tmux->Capture();
}

} // namespace

// The list's menu belongs to where it was opened; when the terminal changes size under it,
// it closes (nothing chosen) instead of floating over what has moved there.
TEST_F(BrowserIn80x24, TheContextMenuClosesWhenTheTerminalIsResizedUnderIt) {
    const auto [x, y] = tmux->Locate("AUPREC");
    ASSERT_GE(x, 0) << tmux->Capture();
    for (const auto& [width, height] : {std::pair{100, 30}, std::pair{80, 24}}) {
        tmux->RightClick(x + 1, y);
        ASSERT_TRUE(tmux->WaitFor("Select none")) << tmux->Capture();
        tmux->Resize(width, height);
        ASSERT_TRUE(tmux->WaitUntilGone("Select none")) << tmux->Capture();
        EXPECT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    }
    // Nothing was chosen: the one variable stays selected and shown, and the dialog has its
    // keys.
    EXPECT_TRUE(tmux->WaitFor("Current:    2")) << tmux->Capture();
    tmux->SendText("AU*");
    EXPECT_TRUE(tmux->WaitFor("Mask: AU* ")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("How angles are shown")) << tmux->Capture();
}

TEST_F(BrowserIn80x24, TheFileDialogsLabelsKeepToOneLine) {
    ClickOn("Save all...");
    ASSERT_TRUE(tmux->WaitFor("Save As")) << tmux->Capture();
    const auto [x, y] = tmux->Locate("Files of type:");
    ASSERT_GE(x, 0) << tmux->Capture();
    EXPECT_EQ(tmux->Locate("File name:").first, x) << tmux->Capture();
    EXPECT_NE(tmux->CaptureLines()[static_cast<std::size_t>(y)].find("Files of type: Save files"),
              std::string::npos)
        << tmux->Capture();
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitUntilGone("Save As")) << tmux->Capture();
}

// The terminal's cursor is the caret of the focused edit, right after each key that moves it
// or the focus, not only after the next one.
TEST_F(BrowserIn80x24, TheCaretShowsInTheMaskAfterHomeTabAndShiftTab) {
    const auto [x, y] = tmux->Locate("Mask: ");
    ASSERT_GE(x, 0) << tmux->Capture();
    const int start = x + 6;
    tmux->SendText("LU*");
    ASSERT_TRUE(tmux->WaitForCursor(std::pair{start + 3, y})) << tmux->Capture();
    tmux->SendKeys({"Home"});
    EXPECT_TRUE(tmux->WaitForCursor(std::pair{start, y})) << tmux->Capture();
    tmux->SendKeys({"Tab"}); // to the list, which has no caret
    EXPECT_TRUE(tmux->WaitForCursor(std::nullopt)) << tmux->Capture();
    tmux->SendKeys({"BTab"}); // back: the mask's text selected, the caret at its end
    EXPECT_TRUE(tmux->WaitForCursor(std::pair{start + 3, y})) << tmux->Capture();
    tmux->SendKeys({"Home"});
    EXPECT_TRUE(tmux->WaitForCursor(std::pair{start, y})) << tmux->Capture();
    tmux->SendKeys({"BTab"}); // to the last button
    EXPECT_TRUE(tmux->WaitForCursor(std::nullopt)) << tmux->Capture();
    tmux->SendKeys({"Tab"});
    EXPECT_TRUE(tmux->WaitForCursor(std::pair{start + 3, y})) << tmux->Capture();
}

TEST_F(BrowserIn80x24, ANewValueTakenIsMarkedAndCountedInView) {
    tmux->SendText("LUPREC");
    ASSERT_TRUE(tmux->WaitFor("Number of decimal places")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("New value:  4")) << tmux->Capture();
    tmux->SendKeys({"Tab", "Tab"}); // the list, then the new value, its text selected
    tmux->SendText("3");
    tmux->SendKeys({"Tab"});
    ASSERT_TRUE(tmux->WaitFor("New value: *3")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("Current:    4")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("] * 1 to set ")) << tmux->Capture();
    // Another variable shown: no mark, the count stays.
    tmux->SendKeys({"BTab", "BTab", "BTab"}); // back to the mask, its text selected
    tmux->SendText("*");
    ASSERT_TRUE(tmux->WaitFor("Mask: * ")) << tmux->Capture();
    ASSERT_TRUE(tmux->WaitFor("How lengths are shown")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("New value:  2")) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("] * 1 to set ")) << tmux->Capture();
}
