/*
 * Holds both sides of a pseudo terminal in one process. A reader thread keeps moving what arrives
 * on the controller side into a buffer guarded by the mutex, so a writer on the terminal side is
 * not held up by a full one. To take output, a marker is written behind it and the caller sleeps
 * on the condition variable until the reader has stored that marker.
 */
#include "pseudo_terminal.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::terminal {
namespace {

// Written on the terminal side after the display's output: once it shows on the other
// side, everything before it has arrived.
constexpr std::string_view kMarker = "\x1bP!korvel-sync\x1b\\";

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may accept only some of the bytes, so the rest is offered again until none is
        // left.
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            throw std::runtime_error("write to the pseudo terminal failed");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void SetSize(int fd, int width, int height) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(width);
    size.ws_row = static_cast<unsigned short>(height);
    ioctl(fd, TIOCSWINSZ, &size);
}

} // namespace

PseudoTerminal::PseudoTerminal(int width, int height) {
    if (openpty(&controller_, &terminal_, nullptr, nullptr, nullptr) != 0 || pipe(stopPipe_) != 0) {
        throw std::runtime_error("no pseudo terminal");
    }
    SetSize(controller_, width, height);
    reader_ = std::thread([this] { Collect(); });
}

PseudoTerminal::~PseudoTerminal() {
    // The byte wakes the reader from its poll. The join has to come before the closing, since the
    // thread uses these descriptors until it returns.
    WriteAll(stopPipe_[1], "x");
    reader_.join();
    for (int fd : {controller_, terminal_, stopPipe_[0], stopPipe_[1]}) {
        close(fd);
    }
}

void PseudoTerminal::Type(std::string_view bytes) {
    WriteAll(controller_, bytes);
}

void PseudoTerminal::Resize(int width, int height) {
    SetSize(controller_, width, height);
    // The new terminal is not this process's controlling terminal, so the kernel's own resize
    // signal would not come here.
    std::raise(SIGWINCH);
}

std::string PseudoTerminal::TakeOutput() {
    WriteAll(terminal_, kMarker);
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return closed_ || output_.find(kMarker) != std::string::npos; });
    // If the terminal closed without a marker, find gives npos and the minimum turns that into the
    // whole buffer. With "ab", the marker and "c" stored, "ab" is returned and "c" stays for the
    // next call.
    const std::size_t at = std::min(output_.find(kMarker), output_.size());
    std::string taken = output_.substr(0, at);
    output_.erase(0, std::min(at + kMarker.size(), output_.size()));
    return taken;
}

void PseudoTerminal::Collect() {
    pollfd fds[2] = {{controller_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    char chunk[4096];
    for (;;) {
        // A signal can interrupt the wait, so a failed poll is simply tried again.
        if (poll(fds, 2, -1) < 0) {
            continue;
        }
        if (fds[1].revents != 0) {
            return;
        }
        const ssize_t n = read(controller_, chunk, sizeof chunk);
        if (n <= 0) {
            std::lock_guard lock(mutex_);
            // Ends a wait in TakeOutput whose marker can no longer arrive.
            closed_ = true;
            arrived_.notify_all();
            return;
        }
        std::lock_guard lock(mutex_);
        output_.append(chunk, static_cast<std::size_t>(n));
        arrived_.notify_all();
    }
}

} // namespace platform::terminal
