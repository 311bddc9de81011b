// Runs a program with given arguments, standard input, environment and folder, and gives
// back what it wrote and how it ended; or keeps it running while a test talks to it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korvel::test {

struct ProcessResult {
    std::string out;     // standard output
    std::string err;     // standard error
    int exitCode = -1;   // -1 when the program did not exit by itself
    int signal = 0;      // the signal that ended it, or 0 (always 0 on Windows)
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

// Runs the program to its end: all of `run.input` is written, then standard input closes.
ProcessResult RunProcess(const ProcessRun& run);

// A program that runs while the test talks to it: input written as the test goes, output
// read as it comes, and signals sent when the test chooses. Both outputs are drained all
// the time, so that the program never blocks on a full pipe.
class RunningProcess {
public:
    // Starts the program and begins to write `run.input`; standard input stays open.
    explicit RunningProcess(const ProcessRun& run);
    // Kills a program that still runs.
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    bool started() const;
    // The system's number of the program while it runs (to find its windows, for one).
    unsigned long id() const;
    // Writes `text` to standard input, and waits until it is taken.
    void Write(const std::string& text);
    // Waits until standard output shows `text` after what the last successful wait found.
    // False when the program closes its output first, or the guard's time runs out.
    bool WaitForOutput(const std::string& text);
#ifndef _WIN32
    void Signal(int signal);
#endif
    // Closes standard input once everything is written, reads both outputs to their end and
    // gives how the program ended. A program that outlives the guard is killed.
    ProcessResult Finish();
    // What standard output held so far.
    std::string out() const;

private:
    // The program, its pipes and what came from them: the platform's own.
    struct Channels;
    std::unique_ptr<Channels> channels_;
    std::size_t seen_ = 0; // where the next wait for output starts
};

// The lines of `text` without their line ends.
std::vector<std::string> Lines(const std::string& text);

} // namespace korvel::test
