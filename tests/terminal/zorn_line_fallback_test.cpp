// zorn without a terminal and without --headless: the line-by-line command line, prompts
// included.
#include "korvel_test/run_zorn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZornWithoutATerminal, RunsTheLineLoopWithPrompts) {
    korvel::test::ZornRun run;
    run.headless = false;
    run.input = "LUNITS\nQUIT\n";
    const korvel::test::ProcessResult result = korvel::test::RunZorn(run);
    const std::string& output = result.out;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(output.find("Command: LUNITS = 2"), std::string::npos) << output;
    // Nothing of the full-screen terminal: no escape sequences.
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
}

} // namespace
