// A program in a real terminal: a tmux server of its own (its own socket), one session of a
// given size, keys sent and the pane read back as a user sees it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::test {

class TmuxSession {
public:
    static bool Available();

    // Runs `command` (argv) in a new session of width x height cells, in a UTF-8 locale, in
    // `folder` (the current one when empty).
    TmuxSession(int width, int height, const std::vector<std::string>& command,
                const std::string& folder = "");
    // Kills the server and everything in it.
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux's names ("Enter", "S-Up", "C-Space") or literal text.
    void SendKeys(const std::vector<std::string>& keys);
    void SendText(const std::string& text);
    void Resize(int width, int height);
    // A mouse report at cell (x, y), counted from 0, as a terminal in the classic mouse mode
    // sends it: button 0 left, 2 right, 3 a release, 64 and 65 the wheel.
    void Mouse(int button, int x, int y);
    void Click(int x, int y);
    void RightClick(int x, int y);
    // The pane's lines as shown.
    std::string Capture();
    std::vector<std::string> CaptureLines();
    // The pane with its attributes and colours as the terminal's escape sequences.
    std::string CaptureWithAttributes();
    // The cell (column, row) where `text` first shows; (-1, -1) when it does not. Columns
    // count characters, so the pane must hold no wide ones before it.
    std::pair<int, int> Locate(const std::string& text);
    // Polls the pane until `text` shows (true) or the deadline passes (false).
    bool WaitFor(const std::string& text,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10));
    // Polls until line `row` of the pane (counted from the bottom when negative, -1 the last)
    // is `text`.
    bool WaitForLine(int row, const std::string& text,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10));
    // Polls until the pane shows exactly `screen`, as Capture() gives it.
    bool WaitForScreen(const std::string& screen,
                       std::chrono::milliseconds deadline = std::chrono::seconds(10));
    // Polls until `text` no longer shows.
    bool WaitUntilGone(const std::string& text,
                       std::chrono::milliseconds deadline = std::chrono::seconds(10));
    // The cell (column, row) of the pane's cursor; nothing while the cursor is hidden.
    std::optional<std::pair<int, int>> Cursor();
    // Polls until the cursor is at `cell`, or hidden when `cell` is nothing.
    bool WaitForCursor(const std::optional<std::pair<int, int>>& cell,
                       std::chrono::milliseconds deadline = std::chrono::seconds(10));
    // Closes the terminal under the program, as when its window is closed: the program's
    // terminal hangs up, and the session and its server go.
    void Hangup();
    // True while the session's program runs.
    bool Running();
    // Polls until the program has ended.
    bool WaitUntilEnded(std::chrono::milliseconds deadline = std::chrono::seconds(10));

private:
    std::string Tmux(std::vector<std::string> arguments, int* status = nullptr);

    std::string socket_;
};

} // namespace korvel::test
