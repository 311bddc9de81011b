// zorn: the host application.
#include "arguments.h"
#include "headless_loop.h"
#include "host_session.h"
#include "line_loop.h"
#include "print_line.h"
#include "terminal_loop.h"
#include "usage.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Settles the cases that need no host first, wrong arguments and help, then picks one of three
// ways to run: headless, full-screen terminal, or line by line. The two plain cases return before
// StartHost, so they load no module and touch no profile.
int main(int argc, char** argv) {
    // Leaves out the program's own name.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = zorn::app::ParseArguments(arguments);
    if (!parsed.options) {
        zorn::app::PrintLine(stderr, parsed.error);
        zorn::app::PrintUsage(stderr);
        return 2;
    }
    if (parsed.options->help) {
        zorn::app::PrintHelp(stdout);
        return 0;
    }
    if (parsed.options->headless) {
        return zorn::app::RunHeadlessLoop(*parsed.options);
    }
    // Tests whether there is a status, not its value: a terminal run that ended with 0 returns
    // here too. An empty result means that no host was started, so starting one below cannot be a
    // second run.
    if (const std::optional<int> status = zorn::app::RunTerminalLoop(*parsed.options)) {
        return *status;
    }
    // The line-by-line way needs neither a display nor a main window, hence the two nulls.
    return zorn::app::RunHost(nullptr, nullptr, *parsed.options,
                              [] { zorn::app::RunLineLoop(std::cin); });
}
