// Open files behind the platform's handles: a handle is the file's descriptor plus one, so
// that no open file is ever null or INVALID_HANDLE_VALUE.
#include "win/fileapi.h"

#include "os_error.h"
#include "os_path.h"
#include "platform/utf8.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Descriptor 0 is valid but would look like a null handle; it becomes 1.
HANDLE FromDescriptor(int descriptor) {
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(descriptor) + 1);
}

// Undoes FromDescriptor: 1 gives 0. Null and INVALID_HANDLE_VALUE fall below the range and give
// -1, which callers treat as a bad handle.
int ToDescriptor(HANDLE handle) {
    const auto value = reinterpret_cast<LONG_PTR>(handle);
    return value >= 1 && value <= INT_MAX ? static_cast<int>(value - 1) : -1;
}

void FailWith(int error) {
    // EEXIST gets its code here; other errors go through the mapping shared with the file classes.
    const LONG code =
        error == EEXIST ? ERROR_FILE_EXISTS : platform::FileErrorFromErrno(error).osError;
    SetLastError(static_cast<DWORD>(code));
}

// Translates the request into flags for open. Empty means a combination not supported here, such
// as access bits other than the two generic ones, and CreateFileW reports it as EINVAL. For
// example, GENERIC_READ with OPEN_ALWAYS gives O_RDONLY and O_CREAT besides the two flags set at
// the start.
std::optional<int> OsFlags(DWORD access, DWORD disposition) {
    int flags = O_CLOEXEC | O_NONBLOCK;
    const bool read = (access & GENERIC_READ) != 0;
    const bool write = (access & GENERIC_WRITE) != 0;
    if ((access & ~(GENERIC_READ | GENERIC_WRITE)) != 0) {
        return std::nullopt;
    }
    // Asking about a file opens no data: a device or a pipe then does nothing at all.
    const bool askOnly = !read && !write && disposition == OPEN_EXISTING;
    // A request without access that may create or truncate gets O_RDONLY, because O_PATH would
    // make open ignore O_CREAT and O_TRUNC.
    flags |= read && write ? O_RDWR : write ? O_WRONLY : askOnly ? O_PATH : O_RDONLY;
    switch (disposition) {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_EXISTING:
        return flags;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    case TRUNCATE_EXISTING:
        // Truncating changes the file, so it needs write access.
        return write ? std::optional(flags | O_TRUNC) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Opening waits for nothing (a pipe's other end); the file, once open, does as usual.
int Opened(int descriptor, bool folderAllowed) {
    struct stat info {};
    int error = 0;
    // The status flags serve twice: to clear O_NONBLOCK without losing the others, and to
    // recognise an O_PATH descriptor, on which F_SETFL would fail.
    const int status = ::fcntl(descriptor, F_GETFL);
    if (status < 0 || fstat(descriptor, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode) && !folderAllowed) {
        error = EACCES;
    } else if ((status & O_PATH) == 0 && ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    // The descriptor is closed here on failure, so the caller has nothing to release. `error`
    // keeps the cause because close may change errno.
    if (error != 0) {
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

} // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD access, DWORD /*shareMode*/,
                   LPSECURITY_ATTRIBUTES /*security*/, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE /*templateFile*/) {
    int error = 0;
    const std::optional<std::string> path = platform::OsPath(fileName, error);
    const std::optional<int> flags = OsFlags(access, creationDisposition);
    if (!path || !flags) {
        // A path that could not be converted is reported ahead of bad flags.
        FailWith(path ? EINVAL : error);
        return INVALID_HANDLE_VALUE;
    }
    // The mode matters only when open creates the file, and the process's umask still reduces it.
    // Even with 0444 the new descriptor can write if write access was asked for.
    const mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    const int descriptor = ::open(path->c_str(), *flags, mode);
    // As on Windows, a folder opens only with FILE_FLAG_BACKUP_SEMANTICS.
    const int opened =
        descriptor < 0 ? -1
                       : Opened(descriptor, (flagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) != 0);
    if (opened < 0) {
        FailWith(errno);
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(ERROR_SUCCESS);
    return FromDescriptor(opened);
}

BOOL CloseHandle(HANDLE handle) {
    const int descriptor = ToDescriptor(handle);
    if (descriptor < 0 || ::close(descriptor) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileType(HANDLE file) {
    struct stat info {};
    const int descriptor = ToDescriptor(file);
    if (descriptor < 0 || fstat(descriptor, &info) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FILE_TYPE_UNKNOWN;
    }
    // FILE_TYPE_UNKNOWN is also the answer for a valid file of another kind, so the cleared error
    // lets a caller tell it from a failure.
    SetLastError(ERROR_SUCCESS);
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
        return FILE_TYPE_DISK;
    }
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return FILE_TYPE_CHAR;
    }
    return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) ? FILE_TYPE_PIPE : FILE_TYPE_UNKNOWN;
}

BOOL FlushFileBuffers(HANDLE file) {
    const int descriptor = ToDescriptor(file);
    if (descriptor < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Waits until the system has passed the file's data to the device.
    if (::fsync(descriptor) != 0) {
        FailWith(errno);
        return FALSE;
    }
    return TRUE;
}

// Asks the kernel for the path through the descriptor's link under /proc, so it works without the
// name used at opening. Only the normalized DOS form is accepted.
DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR path, DWORD size, DWORD flags) {
    const int descriptor = ToDescriptor(file);
    if (flags != (FILE_NAME_NORMALIZED | VOLUME_NAME_DOS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string target(PATH_MAX, '\0');
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length =
        descriptor < 0 ? -1 : ::readlink(link.c_str(), target.data(), target.size());
    // readlink cuts a long path without an error, so a result that fills the whole buffer may be
    // incomplete and counts as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    target.resize(static_cast<std::size_t>(length));
    const std::wstring wide = platform::Utf8ToWide(target);
    // The two results differ by the terminator: for a path of 10 units, a `size` of 10 is too
    // small and gives 11, the size needed, while 11 is enough and gives 10, the length written.
    if (path == nullptr || wide.size() >= size) {
        return static_cast<DWORD>(wide.size() + 1);
    }
    wide.copy(path, wide.size());
    path[wide.size()] = L'\0';
    return static_cast<DWORD>(wide.size());
}
