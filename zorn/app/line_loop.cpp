/*
 * Drives the host from a plain stream, one command per line, with the prompt written to standard
 * output. RunLineLoop alternates between prompting, ReadInputLine and ExecuteCommandLine, and
 * stops when either of the latter two reports the end. Text is UTF-8 on the streams and wide
 * inside the host, so it is converted on the way in and out.
 */
#include "line_loop.h"

#include "platform/utf8.h"
#include "zorn/command_line.h"

#include <cstdio>

namespace zorn::app {

// An empty line comes back as an empty string, not as nullopt, so callers can tell it from the end
// of input. A last line without a line end is still returned, and the call after it gives nullopt.
std::optional<std::wstring> ReadInputLine(std::istream& input) {
    std::string line;
    if (!std::getline(input, line)) {
        return std::nullopt;
    }
    // Input with CR LF line ends leaves the CR behind after getline: "QUIT\r" becomes "QUIT". One
    // CR at most is removed.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return platform::Utf8ToWide(line);
}

void RunLineLoop(std::istream& input) {
    while (true) {
        // Asked for again on each turn, so a prompt that changes between commands is shown as it
        // now stands.
        const std::string prompt = platform::WideToUtf8(CurrentPrompt());
        std::fwrite(prompt.data(), 1, prompt.size(), stdout);
        // The prompt need not end in a newline, so without the flush it could stay in the buffer
        // while the read waits.
        std::fflush(stdout);
        const auto line = ReadInputLine(input);
        if (!line) {
            // Ends the line the prompt stands on, so that whatever is printed next starts on a
            // line of its own.
            std::fputc('\n', stdout);
            return;
        }
        // False means that the host is to end. The user has already ended the line by entering the
        // command, so no newline is added.
        if (!ExecuteCommandLine(*line)) {
            return;
        }
    }
}

} // namespace zorn::app
