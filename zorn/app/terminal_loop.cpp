/*
 * Runs the host full screen when standard input and output allow it. OpenTerminal decides that
 * before anything of the host exists, so RunTerminalLoop can still decline and leave the caller
 * free to run another loop. Otherwise the display is handed over to RunHost, which calls
 * DispatchUntilQuit as its loop, and commands arrive as window messages instead of lines.
 */
#include "terminal_loop.h"

#include "host_session.h"
#include "terminal/terminal_display.h"
#include "win/messages.h"
#include "win/window.h"
#include "zorn/host_window.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace zorn::app {
namespace {

std::unique_ptr<platform::terminal::TerminalDisplay> OpenTerminal() {
    // Both ends must be a terminal: with input from a pipe or output to a file, the result is null
    // and no message is printed.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return nullptr;
    }
    try {
        return std::make_unique<platform::terminal::TerminalDisplay>();
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error turns into the fallback; any other exception passes through to
        // the caller. This goes to standard error, so it does not mix with the host's output.
        std::fprintf(stderr, "zorn: %s; using the line-by-line command line\n", error.what());
        return nullptr;
    }
}

void DispatchUntilQuit() {
    MSG message;
    // GetMessageW gives 0 when it takes WM_QUIT from the queue, and that ends the loop and with it
    // the run.
    while (GetMessageW(&message, nullptr, 0, 0)) {
        DispatchMessageW(&message);
    }
}

} // namespace

std::optional<int> RunTerminalLoop(const Options& options) {
    std::unique_ptr<platform::terminal::TerminalDisplay> display = OpenTerminal();
    if (!display) {
        return std::nullopt;
    }
    // The display moves into RunHost, which frees it before returning. The int it gives becomes a
    // filled optional even when it is 0.
    return RunHost(std::move(display), &CreateHostWindow, options, &DispatchUntilQuit);
}

} // namespace zorn::app
