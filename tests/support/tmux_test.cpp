/*
 * Runs a program in a tmux session for the tests. SetUp skips the test when tmux or a needed
 * module is missing, and otherwise calls Begin. A starter must fill `tmux` before Run types into
 * it.
 */
#include "korvel_test/tmux_test.h"

#include "korvel_test/run_zorn.h"

#include <filesystem>

namespace korvel::test {

void TmuxTest::SetUp() {
    if (!TmuxSession::Available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    if (NeedsModule() && !std::filesystem::exists(BinFolder() / "korvel.so")) {
        GTEST_SKIP() << "korvel.so is not built";
    }
    Begin();
}

void TmuxTest::Start(int width, int height, const std::vector<std::string>& command,
                     const std::string& ready) {
    tmux = std::make_unique<TmuxSession>(width, height, command, folder.path().string());
    // ASSERT_TRUE returns from this helper only, so the calling test goes on after a failed start
    // unless it checks.
    ASSERT_TRUE(tmux->WaitFor(ready)) << tmux->Capture();
}

void TmuxTest::StartZorn(int width, int height, const std::vector<std::string>& args) {
    tmux = std::make_unique<TmuxSession>(width, height, ZornCommand(args), folder.path().string());
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command:")) << tmux->Capture();
}

std::vector<std::string> TmuxTest::ZornCommand(const std::vector<std::string>& args) const {
    std::vector<std::string> command = {ZornProgram().string(), "--profile",
                                        (folder / "profile").string()};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

void TmuxTest::Run(const std::string& line) {
    tmux->SendText(line);
    // Enter waits for the echo of the whole line, so it cannot overtake text still being typed.
    ASSERT_TRUE(tmux->WaitForLine(-1, "Command: " + line)) << tmux->Capture();
    tmux->SendKeys({"Enter"});
}

} // namespace korvel::test
