/*
 * Drives a terminal program inside a detached tmux session, so that a test can type, click and
 * resize, and then look at the screen. Each action or query runs the tmux client as a short-lived
 * child process and, where needed, parses what it prints. The screen changes on its own time, so
 * the waiting calls repeat a query until it matches or a deadline passes. A socket name of its own
 * keeps each session's server apart from others, and destruction shuts that server down.
 */
#include "korvel_test/tmux_session.h"

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvel::test {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);
// The same name serves every session, since each has its own server.
const char* const kSession = "korvel";

// Runs argv with its standard output captured; standard error is dropped.
std::string Run(const std::vector<std::string>& argv, int* status) {
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    // The read loop below ends only when no write end is left open, this process's own included.
    close(out[1]);
    std::string text;
    char chunk[4096];
    // Output is drained before waitpid: a child with more to print than the pipe holds would
    // otherwise block and never exit.
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    // An exit code is passed on as it is, 127 when the command could not be run, and an end by
    // signal gives -1.
    if (status != nullptr) {
        *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    return text;
}

bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The condition is tried before the clock is read, so it runs at least once, even with a zero
    // deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// The process id tells test processes apart, the counter the sessions within one.
std::string UniqueSocket() {
    static std::atomic<int> counter{0};
    return "korvel-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

} // namespace

// A tmux that is not installed makes execvp fail, and the status is then 127.
bool TmuxSession::Available() {
    int status = -1;
    Run({"tmux", "-V"}, &status);
    return status == 0;
}

// One client call carries three tmux commands, split by the ";" arguments. remain-on-exit is set
// before the session exists, so that even a program that ends at once leaves its pane behind.
TmuxSession::TmuxSession(int width, int height, const std::vector<std::string>& command,
                         const std::string& folder)
    : socket_(UniqueSocket()) {
    // The pane stays when the program ends, so that a test sees its last screen.
    std::vector<std::string> arguments = {"start-server",
                                          ";",
                                          "set-option",
                                          "-g",
                                          "remain-on-exit",
                                          "on",
                                          ";",
                                          "new-session",
                                          "-d",
                                          "-s",
                                          kSession,
                                          "-x",
                                          std::to_string(width),
                                          "-y",
                                          std::to_string(height),
                                          "-e",
                                          "LC_ALL=C.UTF-8",
                                          "-e",
                                          "LANG=C.UTF-8"};
    // Options must come before the program's command, since tmux takes what follows as that
    // command.
    if (!folder.empty()) {
        arguments.insert(arguments.end(), {"-c", folder});
    }
    arguments.insert(arguments.end(), command.begin(), command.end());
    int status = -1;
    Tmux(arguments, &status);
    if (status != 0) {
        throw std::runtime_error("tmux could not start the session");
    }
}

TmuxSession::~TmuxSession() {
    Tmux({"kill-server"});
}

// The socket name goes into each call here; without it the client would talk to the user's default
// server.
std::string TmuxSession::Tmux(std::vector<std::string> arguments, int* status) {
    // -u: the pane's text comes back as UTF-8; -f: no user configuration.
    arguments.insert(arguments.begin(), {"tmux", "-u", "-f", "/dev/null", "-L", socket_});
    return Run(arguments, status);
}

// tmux looks up key names here, so "Enter" presses the key.
void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"send-keys", "-t", kSession};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tmux(arguments);
}

// With -l the text is typed as it stands: "Enter" arrives as five letters.
void TmuxSession::SendText(const std::string& text) {
    Tmux({"send-keys", "-t", kSession, "-l", text});
}

void TmuxSession::Resize(int width, int height) {
    Tmux({"resize-window", "-t", kSession, "-x", std::to_string(width), "-y",
          std::to_string(height)});
}

std::string TmuxSession::Capture() {
    return Tmux({"capture-pane", "-p", "-t", kSession});
}

// -e keeps the colours and attributes in the text as escape sequences.
std::string TmuxSession::CaptureWithAttributes() {
    return Tmux({"capture-pane", "-p", "-e", "-t", kSession});
}

// Builds an X10 mouse report: each value is sent as a character offset by 32, and cells, counted
// from 0 here, from 1 there, get 33. Button 0 at x 4, y 2 sends a space, '%' (37) and '#' (35).
void TmuxSession::Mouse(int button, int x, int y) {
    const std::string report = {'\x1b',
                                '[',
                                'M',
                                static_cast<char>(32 + button),
                                static_cast<char>(33 + x),
                                static_cast<char>(33 + y)};
    Tmux({"send-keys", "-t", kSession, "-l", report});
}

void TmuxSession::Click(int x, int y) {
    Mouse(0, x, y);
    // Code 3 is the release in this encoding, whichever button was down.
    Mouse(3, x, y);
}

void TmuxSession::RightClick(int x, int y) {
    Mouse(2, x, y);
    Mouse(3, x, y);
}

// Gives the topmost match as column and row, both from 0, or {-1, -1}. Text that runs over a line
// end is not found.
std::pair<int, int> TmuxSession::Locate(const std::string& text) {
    const std::vector<std::string> lines = CaptureLines();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::size_t at = lines[row].find(text);
        if (at == std::string::npos) {
            continue;
        }
        // find gives a byte offset, but the column counts characters. In "é:" the colon is at byte
        // 2; the second byte of "é" is skipped, so the column is 1.
        int column = 0;
        for (std::size_t i = 0; i < at; ++i) {
            // Count the first byte of each UTF-8 character.
            column += (static_cast<unsigned char>(lines[row][i]) & 0xC0) != 0x80 ? 1 : 0;
        }
        return {column, static_cast<int>(row)};
    }
    return {-1, -1};
}

std::vector<std::string> TmuxSession::CaptureLines() {
    std::vector<std::string> lines;
    std::istringstream in(Capture());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds deadline) {
    return PollUntil([&] { return Capture().find(text) != std::string::npos; }, deadline);
}

bool TmuxSession::WaitForLine(int row, const std::string& text,
                              std::chrono::milliseconds deadline) {
    return PollUntil(
        [&] {
            const std::vector<std::string> lines = CaptureLines();
            // Negative rows count from the bottom: with 24 lines, -1 means index 23. A row outside
            // the screen is no match, and the wait goes on.
            const long index = row < 0 ? static_cast<long>(lines.size()) + row : row;
            return index >= 0 && index < static_cast<long>(lines.size()) &&
                   lines[static_cast<std::size_t>(index)] == text;
        },
        deadline);
}

bool TmuxSession::WaitForScreen(const std::string& screen, std::chrono::milliseconds deadline) {
    // The whole capture must be equal, line ends included.
    return PollUntil([&] { return Capture() == screen; }, deadline);
}

// Text that has not appeared yet counts as gone, so a test that needs to see it first must wait
// for that before.
bool TmuxSession::WaitUntilGone(const std::string& text, std::chrono::milliseconds deadline) {
    return PollUntil([&] { return Capture().find(text) == std::string::npos; }, deadline);
}

std::optional<std::pair<int, int>> TmuxSession::Cursor() {
    std::istringstream state(
        Tmux({"display-message", "-p", "-t", kSession, "#{cursor_flag} #{cursor_x} #{cursor_y}"}));
    int shown = 0;
    std::pair<int, int> cell{-1, -1};
    // "1 12 3" gives the cell {12, 3}. A hidden cursor, whose flag is 0, and an unreadable reply
    // both give no cell.
    if (!(state >> shown >> cell.first >> cell.second) || shown == 0) {
        return std::nullopt;
    }
    return cell;
}

// Passing nullopt waits for the cursor to be hidden.
bool TmuxSession::WaitForCursor(const std::optional<std::pair<int, int>>& cell,
                                std::chrono::milliseconds deadline) {
    return PollUntil([&] { return Cursor() == cell; }, deadline);
}

void TmuxSession::Hangup() {
    Tmux({"kill-pane", "-t", kSession});
}

bool TmuxSession::Running() {
    // A program that has ended leaves a dead pane, which prints 1. After Hangup there is no pane
    // to ask, and that reply is not "0" either, so both count as ended.
    return Tmux({"display-message", "-p", "-t", kSession, "#{pane_dead}"}) == "0\n";
}

bool TmuxSession::WaitUntilEnded(std::chrono::milliseconds deadline) {
    return PollUntil([&] { return !Running(); }, deadline);
}

} // namespace korvel::test
