// Shared pieces of the host's end-to-end tests.
#pragma once

#include "korvel_test/run_zorn.h"
#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The path of a test module (see modules/test_module.cpp).
inline std::string TestModule(const std::string& kind) {
    return (std::filesystem::absolute(TEST_MODULE_DIR) /
            korvel::test::LibraryFile("test_module_" + kind))
        .string();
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

// Runs the host in `folder` with the test module instead of Korvel; the module's own line is
// left out.
inline Lines RunIn(const korvel::test::TempFolder& folder, std::vector<std::string> args,
                   const std::string& input) {
    korvel::test::ZornRun run;
    run.args = std::move(args);
    run.args.insert(run.args.end(),
                    {"--load", TestModule("hello"), "--profile", (folder / "profile").string()});
    run.workingFolder = folder.path();
    run.input = input;
    Lines lines = RunLines(run);
    std::erase(lines, "hello: unload");
    return lines;
}

// The folder's path as the host writes it before a file's name.
inline std::string Folder(const korvel::test::TempFolder& temp) {
    return (temp.path() / "").string();
}
