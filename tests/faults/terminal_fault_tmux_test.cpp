// Faults of the terminal as a person meets them, with zorn in tmux: a storm of size changes
// while the browser is up, a terminal too small for it, and a terminal that goes away under
// it. The host stays usable, shows the browser again as it was, and ends cleanly.
#include "korvel_test/run_zorn.h"
#include "korvel_test/tmux_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace faulttest {
namespace {

using korvel::test::TmuxSession;

const std::string kCaption = "Korvel - System Variables";
constexpr int kResizes = 40;

class TerminalFault : public korvel::test::TmuxTest {
protected:
    bool NeedsModule() const override { return true; }
    void OpenBrowserWithMask() {
        Run("KORVEL");
        ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
        tmux->SendText("GRIP*");
        ASSERT_TRUE(tmux->WaitFor("Mask: GRIP*")) << tmux->Capture();
    }
    void ExpectTheHostWorks() {
        Run("SETVAR GRIPSIZE");
        EXPECT_TRUE(tmux->WaitFor("GRIPSIZE = 5")) << tmux->Capture();
    }
};

TEST_F(TerminalFault, AStormOfResizesEndsWithTheBrowserAsItWas) {
    StartZorn(100, 30);
    OpenBrowserWithMask();
    const std::string before = tmux->Capture();
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> width(1, 250);
    std::uniform_int_distribution<int> height(1, 80);
    tmux->Resize(1, 1);
    tmux->Resize(250, 80);
    for (int i = 0; i < kResizes; ++i) {
        tmux->Resize(width(random), height(random));
    }
    tmux->Resize(100, 30);
    EXPECT_TRUE(tmux->WaitForScreen(before)) << "before:\n"
                                             << before << "\nafter:\n"
                                             << tmux->Capture();
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    ExpectTheHostWorks();
}

// What the user types while the browser cannot be seen would go blindly to wherever its focus
// is: no key reaches it until the terminal is large enough to show it again.
TEST_F(TerminalFault, ATerminalTooSmallSaysSoAndKeepsTheKeysFromTheBrowser) {
    StartZorn(30, 8);
    Run("KORVEL");
    EXPECT_TRUE(tmux->WaitFor("too small")) << tmux->Capture();
    tmux->SendText("GRIP*");
    tmux->SendKeys({"Tab", "Escape"});
    // Two more sizes still too small, each seen, give the terminal time to pass the lone
    // Escape on before the browser can be seen again.
    for (const int width : {31, 32}) {
        tmux->Resize(width, 8);
        ASSERT_TRUE(tmux->WaitFor("have " + std::to_string(width) + "x8")) << tmux->Capture();
    }
    tmux->Resize(100, 30);
    ASSERT_TRUE(tmux->WaitFor(kCaption)) << tmux->Capture();
    EXPECT_TRUE(tmux->WaitFor("Mask:  ")) << tmux->Capture();
    EXPECT_EQ(tmux->Locate("GRIP").first, -1) << tmux->Capture();
    // Now the keys are the browser's again.
    tmux->SendText("GRIP*");
    EXPECT_TRUE(tmux->WaitFor("Mask: GRIP*")) << tmux->Capture();
    tmux->SendKeys({"Escape"});
    ASSERT_TRUE(tmux->WaitUntilGone(kCaption)) << tmux->Capture();
    ExpectTheHostWorks();
}

// Polls until the file holds something; empty when the deadline passes first.
std::string WaitForFile(const std::filesystem::path& file, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code error;
        if (std::filesystem::file_size(file, error) > 0 && !error) {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

// The terminal hangs up under the browser. The hangup signal itself ends a program; here it
// is ignored, as by a program started with nohup, so that what is left is the end of the
// terminal's input.
TEST_F(TerminalFault, ATerminalThatGoesAwayEndsTheHostCleanly) {
    std::string quoted;
    for (const std::string& word : ZornCommand()) {
        quoted += " '" + word + "'";
    }
    const std::filesystem::path status = folder / "status";
    const std::string command =
        "trap '' HUP;" + quoted + "; echo \"zorn ended: $?\" > '" + status.string() + "'";
    tmux = std::make_unique<TmuxSession>(
        100, 30, std::vector<std::string>{"/bin/sh", "-c", command}, folder.path().string());
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
    OpenBrowserWithMask();
    tmux->Hangup();
    EXPECT_EQ(WaitForFile(status, std::chrono::seconds(30)), "zorn ended: 0\n");
    // Cancelled as with Escape, so the mask was kept.
    EXPECT_NE(folder.Read("profile").find("LastMask=GRIP*\n"), std::string::npos)
        << folder.Read("profile");
}

} // namespace
} // namespace faulttest
