#include "terminal_loop.h"

#include "startup.h"
#include "terminal/terminal_display.h"
#include "win/messages.h"
#include "win/utf8.h"
#include "win/window.h"
#include "win/window_system.h"
#include "zorn/host_window.h"
#include "zorn/main_window.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zorn::app {
namespace {

// As the line loop's host gives when it cannot start.
constexpr int kStartFailed = 2;

std::unique_ptr<platform::terminal::TerminalDisplay> OpenTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return nullptr;
    }
    try {
        return std::make_unique<platform::terminal::TerminalDisplay>();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "zorn: %s; using the line-by-line command line\n", error.what());
        return nullptr;
    }
}

// The host's window and display for as long as the loop runs.
class TerminalSession {
public:
    explicit TerminalSession(platform::ui::Display& display) {
        platform::ui::SetDisplay(&display);
        window_ = CreateHostWindow();
        platform::ui::SetHostWindow(window_);
        SetMainWindow(window_);
        SetFocus(window_);
    }
    ~TerminalSession() {
        SetMainWindow(nullptr);
        platform::ui::SetHostWindow(nullptr);
        DestroyWindow(window_);
        platform::ui::SetDisplay(nullptr);
    }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

private:
    HWND window_ = nullptr;
};

} // namespace

std::optional<int> RunTerminalLoop(const Options& options) {
    const std::unique_ptr<platform::terminal::TerminalDisplay> display = OpenTerminal();
    if (!display) {
        return std::nullopt;
    }
    std::wstring error;
    bool started = false;
    {
        TerminalSession session(*display);
        // Started inside the session, so that what the host prints on the way shows in the
        // command history.
        started = StartHost(options, error);
        if (started) {
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0)) {
                DispatchMessageW(&message);
            }
            StopHost();
        }
    }
    if (!started) {
        const std::string text = platform::WideToUtf8(error) + '\n';
        std::fwrite(text.data(), 1, text.size(), stderr);
        return kStartFailed;
    }
    return 0;
}

} // namespace zorn::app
