// Runs a program with given arguments, standard input, environment and folder, and gives
// back what it wrote and how it ended.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvel::test {

struct ProcessResult {
    std::string out;     // standard output
    std::string err;     // standard error
    int exitCode = -1;   // -1 when the program did not exit by itself
    int signal = 0;      // the signal that ended it, or 0
    bool hung = false;   // killed by the guard against a program that never ends
    bool started = true; // false when the program could not be started at all
};

struct ProcessRun {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::string input; // written to standard input, which is then closed
    // Variables set on top of this process's environment, and variables removed from it.
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> unsetEnv;
    std::filesystem::path workingFolder; // empty: this process's current folder
    // A program still running after this long is killed (a guard, not a speed check).
    int guardSeconds = 300;
};

ProcessResult RunProcess(const ProcessRun& run);

// The lines of `text` without their line ends.
std::vector<std::string> Lines(const std::string& text);

} // namespace korvel::test
