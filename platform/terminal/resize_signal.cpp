#include "resize_signal.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform::terminal {
namespace {

int notice[2] = {-1, -1};

void OnResize(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a notice.
    [[maybe_unused]] const ssize_t written = write(notice[1], &byte, 1);
    errno = saved;
}

} // namespace

ResizeSignal::ResizeSignal() {
    if (pipe2(notice, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot watch the terminal's size");
    }
    struct sigaction action {};
    action.sa_handler = OnResize;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits for a key returns, and the change is seen at once.
    action.sa_flags = 0;
    sigaction(SIGWINCH, &action, &previous_);
}

ResizeSignal::~ResizeSignal() {
    sigaction(SIGWINCH, &previous_, nullptr);
    close(notice[0]);
    close(notice[1]);
    notice[0] = notice[1] = -1;
}

int ResizeSignal::fd() const {
    return notice[0];
}

bool ResizeSignal::Take() {
    bool taken = false;
    char bytes[64];
    while (read(notice[0], bytes, sizeof bytes) > 0) {
        taken = true;
    }
    return taken;
}

} // namespace platform::terminal
