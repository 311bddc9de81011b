/*
 * Wraps the system's read and write in loops, so that a signal or a short transfer does not end an
 * operation early. ReadFully builds on ReadSome, which handles the interruptions for it.
 */
#include "descriptor_io.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

ssize_t ReadSome(int descriptor, void* buffer, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, count);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

// A short read is no sign of the end; only a read of 0 is. An error after some bytes gives -1, and
// the count of those already stored is lost.
ssize_t ReadFully(int descriptor, void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ReadSome(descriptor, out + done, count - done);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool WriteFully(int descriptor, const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(descriptor, in + done, count - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                // A write that returns 0 sets no errno, and callers rely on finding one after
                // false.
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace platform
