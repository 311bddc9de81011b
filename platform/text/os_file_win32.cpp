/*
 * Does the same file work on Windows with kernel32 handles. OpenFile turns a request into access,
 * sharing and disposition for CreateFileW and returns the cause inside its result. The other
 * operations leave theirs in the thread's last error, where LastFileError reads it.
 */
#include "os_file.h"

#include "file_open.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

// The runtime flags say what is denied and Windows asks what is allowed, so denying writes means
// sharing reads. Exclusive use, like an unknown flag, shares nothing.
DWORD ShareMode(int shareFlag) {
    switch (shareFlag) {
    case _SH_DENYWR:
        return FILE_SHARE_READ;
    case _SH_DENYRD:
        return FILE_SHARE_WRITE;
    case _SH_DENYNO:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

// "w" gives CREATE_ALWAYS, which empties an existing file; "a" gives OPEN_ALWAYS, which keeps its
// content; "r" gives OPEN_EXISTING, which fails when there is none.
DWORD Disposition(const OpenRequest& request) {
    if (request.create) {
        return request.truncate ? CREATE_ALWAYS : OPEN_ALWAYS;
    }
    return request.truncate ? TRUNCATE_EXISTING : OPEN_EXISTING;
}

// ReadFile and WriteFile take at most a DWORD at a time.
DWORD Chunk(std::size_t count) {
    // A larger count is cut to 4294967295 bytes, not wrapped, and the loops in ReadFully and
    // WriteFully deal with the rest.
    return static_cast<DWORD>(std::min<std::size_t>(count, std::numeric_limits<DWORD>::max()));
}

} // namespace

OsFile NoFile() {
    return INVALID_HANDLE_VALUE;
}

bool IsFile(OsFile file) {
    // Windows calls differ in what they return for no handle, so both values count as none.
    return file != INVALID_HANDLE_VALUE && file != nullptr;
}

int LastFileError() {
    return static_cast<int>(GetLastError());
}

void SetLastFileError(int error) {
    SetLastError(static_cast<DWORD>(error));
}

int BadFileError() {
    return ERROR_INVALID_HANDLE;
}

int InvalidArgumentError() {
    return ERROR_INVALID_PARAMETER;
}

int AccessDeniedError() {
    return ERROR_ACCESS_DENIED;
}

OpenedFile OpenFile(const wchar_t* fileName, const OpenRequest& request) {
    OpenedFile opened;
    // A null name is treated like an empty one: both are reported as not found without asking the
    // system.
    const std::wstring_view name = fileName != nullptr ? fileName : L"";
    if (name.empty()) {
        opened.error = ERROR_FILE_NOT_FOUND;
        return opened;
    }
    DWORD access = 0;
    if (request.read) {
        access |= GENERIC_READ;
    }
    if (request.write) {
        // Appending: the system puts every write at the end, as O_APPEND does.
        access |= request.append ? FILE_APPEND_DATA : GENERIC_WRITE;
    }
    // Without security attributes the handle is not inherited by child processes.
    const HANDLE file = CreateFileW(fileName, access, ShareMode(request.shareFlag), nullptr,
                                    Disposition(request), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Read at once, before another call can change the last error.
        opened.error = static_cast<int>(GetLastError());
        return opened;
    }
    // opened.path stays empty on Windows, where FileErrorFromErrno sorts by the code alone.
    opened.file = file;
    return opened;
}

// One call may return less than `count`; ReadFully repeats it until the count is reached or 0
// marks the end.
std::int64_t ReadSome(OsFile file, void* buffer, std::size_t count) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, Chunk(count), &got, nullptr)) {
        // A pipe whose writer has gone is at its end.
        return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    }
    return got;
}

bool WriteFully(OsFile file, const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        DWORD put = 0;
        if (!WriteFile(file, in + done, Chunk(count - done), &put, nullptr)) {
            return false;
        }
        // Without this check a write that succeeds with 0 bytes would repeat for ever. WriteFile
        // reported no error, so one is set for the caller.
        if (put == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += put;
    }
    return true;
}

std::int64_t SeekFile(OsFile file, std::int64_t offset, int whence) {
    // An origin other than SEEK_SET and SEEK_CUR is taken as the end of the file.
    const DWORD method = whence == SEEK_SET   ? FILE_BEGIN
                         : whence == SEEK_CUR ? FILE_CURRENT
                                              : FILE_END;
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    // The 64-bit call returns success apart from the position, so positions beyond 4 GiB need no
    // special handling.
    if (!SetFilePointerEx(file, distance, &position, method)) {
        return -1;
    }
    return position.QuadPart;
}

std::int64_t FileLength(OsFile file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}

bool CloseFile(OsFile file) {
    return CloseHandle(file) != FALSE;
}

} // namespace platform
