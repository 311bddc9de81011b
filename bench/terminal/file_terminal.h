// A terminal display whose output goes to a file, so that what it writes is counted to the
// byte; its size comes from LINES and COLUMNS, as for a terminal that cannot say.
#pragma once

#include "terminal/terminal_display.h"

#include <memory>

namespace platform::terminal {

class FileTerminal {
public:
    FileTerminal(int width, int height);
    ~FileTerminal();
    FileTerminal(const FileTerminal&) = delete;
    FileTerminal& operator=(const FileTerminal&) = delete;

    TerminalDisplay& display() { return *display_; }
    long long BytesWritten() const;

private:
    int input_ = -1;
    int output_ = -1;
    std::unique_ptr<TerminalDisplay> display_;
};

} // namespace platform::terminal
