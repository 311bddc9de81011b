// Reading and replacing the host's own files without ever leaving a half-written one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zorn {

struct FileRead {
    std::optional<std::string> bytes; // the content, when it could be read
    bool missing = false;             // no file of that name
    std::wstring reason;              // why not, in words
};

// The content of a regular file of at most `limit` bytes. A folder, a device or a pipe is
// refused rather than read, so that reading never blocks or runs without end.
FileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit);

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over
// `path`: a crash leaves the old file or the new one. A link is followed, so that the file
// it names is replaced rather than the link; a dangling link's target is created. Only a
// regular file is replaced: a folder, device, pipe or socket is refused and left as it is.
// An existing file's permissions are kept, and a file that they do not let this process
// write is left as it is. `createFolder` makes the missing folders first. Gives the reason
// on failure.
std::optional<std::wstring> WriteFileAtomically(const std::filesystem::path& path,
                                                const std::string& bytes, bool createFolder);

// Removes the temporary files that writes to `path` left when their host was killed: only
// files of the names WriteFileAtomically makes, owned by this user, that no running host
// is writing.
void RemoveStaleTemporaries(const std::filesystem::path& path);

} // namespace zorn
