/*
 * Gives a terminal display an unlinked temporary file as its output and takes that file's size as
 * the count of bytes written.
 */
#include "file_terminal.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::terminal {

FileTerminal::FileTerminal(int width, int height) {
    setenv("LINES", std::to_string(height).c_str(), 1);
    setenv("COLUMNS", std::to_string(width).c_str(), 1);
    setenv("LC_CTYPE", "C.UTF-8", 1);
    char name[] = "/tmp/korvel-terminal-bench-XXXXXX";
    output_ = mkstemp(name);
    if (output_ < 0) {
        throw std::runtime_error("no file for the terminal's output");
    }
    // The open descriptor keeps the file alive without its name, so the file goes when the
    // descriptor closes.
    unlink(name);
    input_ = open("/dev/null", O_RDONLY);
    display_ =
        std::make_unique<TerminalDisplay>(TerminalOptions{input_, output_, "xterm-256color"});
}

FileTerminal::~FileTerminal() {
    // The display goes first, while its two descriptors are still open.
    display_.reset();
    close(input_);
    close(output_);
}

long long FileTerminal::BytesWritten() const {
    struct stat info {};
    fstat(output_, &info);
    return static_cast<long long>(info.st_size);
}

} // namespace platform::terminal
