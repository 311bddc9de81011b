// The host in headless mode as a partner in a conversation: lines are written to it while it
// runs and its output is read as it comes, so that a test can change the host's world
// between two lines (a library taken away or put in place).
#pragma once

#include "dump.h"

#include "korvel_test/process.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace helptest {

class ZornConversation {
public:
    // Runs `program --headless args...` in `folder`; its standard error goes to a file there.
    ZornConversation(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder);
    // Kills a host that is still running.
    ~ZornConversation();
    ZornConversation(const ZornConversation&) = delete;
    ZornConversation& operator=(const ZornConversation&) = delete;

    bool Started() const { return pid_ > 0; }
    // Lines as typed, each ending in "\n".
    void Say(const std::string& lines);
    // The next dump, passing over every other line. Nothing when the host ends first, or
    // says nothing for so long that it must be stuck.
    std::optional<dialogtest::Dump> NextDump();
    // Closes the host's input, so that it cancels what is open and quits, and waits for its
    // end: the rest of its output, its standard error and its exit code.
    korvel::test::ProcessResult Finish();

private:
    std::optional<std::string> NextLine();
    void CloseInput();

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool stuck_ = false; // silent past the guard's limit
    std::string unread_;
    std::filesystem::path errorFile_;
};

} // namespace helptest
