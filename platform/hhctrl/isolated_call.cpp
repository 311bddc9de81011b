/*
 * Forks a child that runs the work and sends its result through a pipe as a 64-bit size followed
 * by the bytes. The parent drains the pipe, then collects the child's exit status, and accepts the
 * result only when the status, the limit and the size all agree. Both ends run the same program
 * image, so the size travels in native byte order.
 */
#include "isolated_call.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::hhctrl {

namespace {

constexpr int kGaveResult = 0;
constexpr int kGaveNothing = 1;

// A write to a pipe may take only part of the data or be interrupted by a signal, so it repeats
// until everything is out.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

[[noreturn]] void RunChild(int fd, const std::function<std::optional<std::string>()>& work) {
    const std::optional<std::string> result = work();
    if (!result) {
        _exit(kGaveNothing);
    }
    const std::uint64_t size = result->size();
    const bool sent = WriteAll(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
                      WriteAll(fd, result->data(), result->size());
    _exit(sent ? kGaveResult : kGaveNothing);
}

// Reads until the child closes its end; false when it sends more than `limit`.
bool ReadAll(int fd, std::string& out, std::size_t limit) {
    // Appends whatever arrives, since reads need not match the child's writes.
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (out.size() + static_cast<std::size_t>(got) > limit) {
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

// Reaps the child, so no zombie is left. Death by a signal fails WIFEXITED.
bool ChildGaveResult(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kGaveResult;
}

} // namespace

std::optional<std::string> RunIsolated(const std::function<std::optional<std::string>()>& work,
                                       std::size_t maxBytes) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        RunChild(fds[1], work);
    }
    // While the parent held this end open, ReadAll would never see the end of the data.
    close(fds[1]);
    std::string received;
    // Reading comes before waiting: a child with more output than the pipe holds blocks until
    // someone reads, and waiting first would deadlock. The limit leaves room for the size prefix.
    const bool complete = ReadAll(fds[0], received, maxBytes + sizeof(std::uint64_t));
    close(fds[0]); // a child still writing gets SIGPIPE and ends
    const bool gave = ChildGaveResult(child);
    std::uint64_t size = 0;
    if (!complete || !gave || received.size() < sizeof size) {
        return std::nullopt;
    }
    received.copy(reinterpret_cast<char*>(&size), sizeof size);
    // A 5-byte result must arrive as 13 bytes. This also catches work that ends the child itself
    // with status 0.
    if (size != received.size() - sizeof size) {
        return std::nullopt;
    }
    return received.substr(sizeof size);
}

} // namespace platform::hhctrl
