// A terminal display on a pseudo terminal, in a UTF-8 locale unless a test asks otherwise.
#pragma once

#include "event_text.h"
#include "pseudo_terminal.h"
#include "terminal/terminal_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace platform::terminal {

class TerminalFixture {
protected:
    void Open(int width, int height, const std::string& type = "xterm-256color",
              const char* locale = "C.UTF-8") {
        setenv("LC_CTYPE", locale, 1);
        pty = std::make_unique<PseudoTerminal>(width, height);
        display = std::make_unique<TerminalDisplay>(
            TerminalOptions{pty->terminalFd(), pty->terminalFd(), type});
        pty->TakeOutput();
    }

    // The events up to Ctrl+A, typed after `bytes` to mark their end.
    std::vector<std::string> EventsOf(const std::string& bytes) {
        pty->Type(bytes + "\x01");
        std::vector<std::string> events;
        for (;;) {
            const std::string event = EventText(display->WaitEvent());
            if (event == "Ctrl+a" || event == "EndOfInput") {
                return events;
            }
            events.push_back(event);
        }
    }

    std::unique_ptr<PseudoTerminal> pty;
    std::unique_ptr<TerminalDisplay> display;
};

} // namespace platform::terminal
