// A test of a program in a real terminal, and of the host in one above all: skipped where
// tmux is missing, the program run in a temporary folder of the test's own.
#pragma once

#include "korvel_test/temp_folder.h"
#include "korvel_test/tmux_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvel::test {

class TmuxTest : public ::testing::Test {
protected:
    // Skips the test where tmux is missing, or the module when the test needs it, and
    // otherwise begins it.
    void SetUp() final;
    // What every test of the fixture begins with, once it is known to run.
    virtual void Begin() {}
    // Whether the tests run the module in the host.
    virtual bool NeedsModule() const { return false; }

    // Runs `command` in a terminal of width x height cells in `folder`, and waits until
    // `ready` shows.
    void Start(int width, int height, const std::vector<std::string>& command,
               const std::string& ready);
    // The built host with its profile in `folder` and then `args`, waiting until its prompt
    // is the last line.
    void StartZorn(int width = 100, int height = 30, const std::vector<std::string>& args = {});
    // The host's command line: ZornProgram() and the profile in `folder`.
    std::vector<std::string> ZornCommand(const std::vector<std::string>& args = {}) const;
    // Types a command line and presses Enter once it shows at the prompt.
    void Run(const std::string& line);

    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;
};

} // namespace korvel::test
