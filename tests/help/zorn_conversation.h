// The host in headless mode as a partner in a conversation: lines are written to it while it
// runs and its output is read as it comes, so that a test can change the host's world
// between two lines (a library taken away or put in place).
#pragma once

#include "korvel_test/dump.h"

#include "korvel_test/process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace helptest {

class ZornConversation {
public:
    // Runs `program --headless args...` in `folder`.
    ZornConversation(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder);

    bool Started() const { return host_.started(); }
    // Lines as typed, each ending in "\n".
    void Say(const std::string& lines) { host_.Write(lines); }
    // The next dump, passing over every other line. Nothing when the host ends first, or
    // runs past the guard's limit.
    std::optional<korvel::test::Dump> NextDump();
    // Closes the host's input, so that it cancels what is open and quits, and waits for its
    // end: all its output, its standard error and its exit code.
    korvel::test::ProcessResult Finish() { return host_.Finish(); }

private:
    std::optional<std::string> NextLine();

    korvel::test::RunningProcess host_;
    std::size_t read_ = 0; // where the next line starts in the host's output
};

} // namespace helptest
