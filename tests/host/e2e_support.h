// Shared pieces of the host's end-to-end tests.
#pragma once

#include "korvel_test/run_zorn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The path of a test module (see modules/test_module.cpp).
inline std::string TestModule(const std::string& kind) {
    return std::string(TEST_MODULE_DIR) + "/test_module_" + kind + ".so";
}

// The host's unknown-command line, which several tests expect.
inline std::string Unknown(const std::string& word) {
    return "Unknown command \"" + word + "\". Type a command or a variable's name.";
}

// Runs the host headless and checks that it ended normally.
inline std::vector<std::string> RunLines(const korvel::test::ZornRun& run) {
    const auto result = korvel::test::RunZorn(run);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return korvel::test::Lines(result.out);
}
