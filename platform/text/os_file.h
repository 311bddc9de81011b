// The operating system's open file as this library uses it: a descriptor on Linux, a kernel32
// file handle on Windows. Failures are reported by results; the cause is then the thread's
// last file error, an errno value on Linux and a Windows error code on Windows, which is
// the currency of os_error.h.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

#ifdef _WIN32
using OsFile = HANDLE;
#else
using OsFile = int;
#endif

OsFile NoFile();
bool IsFile(OsFile file);

int LastFileError();
void SetLastFileError(int error);
// The causes this library finds by itself, in the same currency.
int BadFileError();         // no file is open
int InvalidArgumentError(); // a bad mode, origin or position
int AccessDeniedError();    // a read of a file open for writing only, and the reverse

// One read: the bytes there are, 0 at the end of the file, or -1.
std::int64_t ReadSome(OsFile file, void* buffer, std::size_t count);
// Bytes read (fewer than `count` only at the end of the file), or -1.
inline std::int64_t ReadFully(OsFile file, void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const std::int64_t got = ReadSome(file, out + done, count - done);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}
// False unless every byte was written.
bool WriteFully(OsFile file, const void* buffer, std::size_t count);
// `whence` is SEEK_SET, SEEK_CUR or SEEK_END; the new position or -1.
std::int64_t SeekFile(OsFile file, std::int64_t offset, int whence);
std::int64_t FileLength(OsFile file);
// Closes in any case; false when the system reported an error.
bool CloseFile(OsFile file);

} // namespace platform
