// Runs the built host, build/bin/zorn (zorn.exe on Windows), as a user would: with arguments, lines
// on standard input and an environment; gives back its output and exit code.
//
// The build's folders come from the environment that the test registration sets:
// KORVEL_BIN (the programs and modules) and KORVEL_SUPPORT (the shipped support folder).
#pragma once

#include "korvel_test/process.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvel::test {

struct ZornRun {
    std::vector<std::string> args; // after --headless
    std::string input;             // command lines, each ending in "\n"
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> unsetEnv;
    // The current folder of the host. Empty: a fresh temporary folder for this run alone.
    std::filesystem::path workingFolder;
    bool headless = true;
};

// Unless the run names a profile itself (--profile, or ZORN_PROFILE in `env`), the host gets
// a profile of its own inside the working folder, so that a test never touches the profile
// of the user who runs it.
ProcessResult RunZorn(const ZornRun& run);

std::filesystem::path BinFolder();     // $KORVEL_BIN
std::filesystem::path SupportFolder(); // $KORVEL_SUPPORT
std::filesystem::path ZornProgram();   // BinFolder() / ProgramFile("zorn")

// A program's and a loadable library's file name on this platform: "zorn" is zorn.exe on
// Windows, "korvel" is korvel.so on Linux and korvel.dll on Windows.
std::string ProgramFile(const std::string& name);
std::string LibraryFile(const std::string& name);

} // namespace korvel::test
