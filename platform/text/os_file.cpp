/*
 * Does the file work on Linux with plain descriptors. OpenFile converts the name, opens it,
 * refuses folders and returns the cause inside its result; the other operations leave their cause
 * in errno, where LastFileError reads it.
 */
#include "os_file.h"

#include "file_open.h"
#include "os_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A "w+" request becomes O_RDWR, O_CREAT and O_TRUNC. The share flag has no part here. O_CLOEXEC
// keeps the descriptor from programs started later.
int OsFlags(const OpenRequest& request) {
    int flags = O_CLOEXEC;
    flags |= request.read && request.write ? O_RDWR : request.write ? O_WRONLY : O_RDONLY;
    if (request.create) {
        flags |= O_CREAT;
    }
    if (request.truncate) {
        flags |= O_TRUNC;
    }
    if (request.append) {
        flags |= O_APPEND;
    }
    return flags;
}

} // namespace

OsFile NoFile() {
    return -1;
}

bool IsFile(OsFile file) {
    return file >= 0;
}

int LastFileError() {
    return errno;
}

void SetLastFileError(int error) {
    errno = error;
}

int BadFileError() {
    return EBADF;
}

int InvalidArgumentError() {
    return EINVAL;
}

int AccessDeniedError() {
    return EACCES;
}

OpenedFile OpenFile(const wchar_t* fileName, const OpenRequest& request) {
    OpenedFile opened;
    // On failure OsPath puts the cause in opened.error, and opened.file is still NoFile().
    const std::optional<std::string> path = OsPath(fileName, opened.error);
    if (!path) {
        return opened;
    }
    opened.path = *path;
    // Without O_NONBLOCK, opening a pipe waits for the other end, for ever if none comes;
    // with it a pipe without a writer reads as empty, and one without a reader is refused.
    // Reads and writes wait as usual once the file is open.
    const int descriptor = ::open(opened.path.c_str(), OsFlags(request) | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat info {};
    int error = 0;
    // Linux opens a folder for reading without complaint, so the type is checked after the open.
    if (fstat(descriptor, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (const int status = ::fcntl(descriptor, F_GETFL);
               status < 0 || ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    // The cause was saved beforehand because close() may overwrite errno.
    if (error != 0) {
        ::close(descriptor);
        opened.error = error;
        return opened;
    }
    opened.file = descriptor;
    return opened;
}

// A signal can interrupt a read before any data arrives; that is no failure, so the read is
// repeated.
std::int64_t ReadSome(OsFile file, void* buffer, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(file, buffer, count);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

// write() may take only part: if 400 of 1000 bytes go out, the next round starts at 400 with 600
// left. After a failure some of the bytes may already be in the file.
bool WriteFully(OsFile file, const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(file, in + done, count - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so a cause is supplied here.
            if (put == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::int64_t SeekFile(OsFile file, std::int64_t offset, int whence) {
    return lseek(file, offset, whence);
}

std::int64_t FileLength(OsFile file) {
    struct stat info {};
    return fstat(file, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

// Not repeated on EINTR: Linux has released the descriptor by then, and its number may already
// belong to another file.
bool CloseFile(OsFile file) {
    return ::close(file) == 0;
}

} // namespace platform
