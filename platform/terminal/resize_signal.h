// Notice of the terminal's size changes (SIGWINCH), kept until taken.
//
// The terminal library's own handler answers only a signal that interrupts its read; one
// that arrives while the program draws waits for the next, which in a storm of resizes may
// never come. This handler leaves a byte in a pipe instead, so a wait for input can watch
// the pipe too and no change is missed. One instance at a time in a process.
#pragma once

#include <csignal>

namespace platform::terminal {

class ResizeSignal {
public:
    // Installs the handler (before the terminal library starts, so that it keeps out).
    ResizeSignal();
    // Puts back the handler that was there before.
    ~ResizeSignal();
    ResizeSignal(const ResizeSignal&) = delete;
    ResizeSignal& operator=(const ResizeSignal&) = delete;

    // Readable while a change has not been taken.
    int fd() const;
    // True when the size changed since the last call.
    bool Take();

private:
    struct sigaction previous_ {};
};

} // namespace platform::terminal
