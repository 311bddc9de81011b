// Files by name: what a name stands for, new temporary files, and renames that put one file
// in the place of another in one step.
#include "win/fileapi.h"

#include "os_error.h"
#include "os_path.h"
#include "platform/utf8.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes no path to FileErrorFromErrno, so ENOENT becomes ERROR_FILE_NOT_FOUND here even when it
// is the folder that is missing.
void FailWith(int error) {
    SetLastError(static_cast<DWORD>(platform::FileErrorFromErrno(error).osError));
}

// Sets the last error itself when the name does not convert, so callers just return their failure
// value on an empty result.
std::optional<std::string> PathOf(LPCWSTR fileName) {
    int error = 0;
    std::optional<std::string> path = platform::OsPath(fileName, error);
    if (!path) {
        FailWith(error);
    }
    return path;
}

// The result and length rules of the calls that give a path.
DWORD GivePath(const std::wstring& text, LPWSTR buffer, DWORD size) {
    // Success returns the length without the terminator, and a short or null buffer returns the
    // size needed with it and writes nothing. For 10 characters, a size of 11 returns 10 and a
    // size of 10 returns 11.
    if (buffer == nullptr || text.size() >= size) {
        return static_cast<DWORD>(text.size() + 1);
    }
    text.copy(buffer, text.size());
    buffer[text.size()] = L'\0';
    return static_cast<DWORD>(text.size());
}

// The folder that holds `path`, for a rename to be put on the disk.
void SyncFolderOf(const std::string& path) {
    // A bare name such as "a.txt" has an empty parent, which stands for the current folder. The
    // call has no result: by now the rename is done, and a failed sync does not undo it.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Folder "/tmp", prefix "abcd" and number 0x1A give "/tmp/abc001A.TMP": at most three prefix
// characters and four hex digits. The mask keeps the number within those four digits and so within
// the small buffer.
std::wstring TempName(const std::wstring& folder, const std::wstring& prefix, UINT unique) {
    wchar_t number[8];
    std::swprintf(number, 8, L"%04X", unique & 0xFFFF);
    std::wstring name = folder;
    if (!name.empty() && name.back() != L'/') {
        name += L'/';
    }
    return name + prefix.substr(0, 3) + number + L".TMP";
}

} // namespace

DWORD GetFileAttributesW(LPCWSTR fileName) {
    const std::optional<std::string> path = PathOf(fileName);
    struct stat info {};
    if (!path) {
        return INVALID_FILE_ATTRIBUTES;
    }
    // lstat does not follow a link, so a link whose target is gone still has attributes.
    if (::lstat(path->c_str(), &info) != 0) {
        FailWith(errno);
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISLNK(info.st_mode)) {
        return FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE;
    }
    if (S_ISDIR(info.st_mode)) {
        return FILE_ATTRIBUTE_DIRECTORY;
    }
    if (!S_ISREG(info.st_mode)) {
        return FILE_ATTRIBUTE_NORMAL;
    }
    // Read-only means that the owner's write bit is clear, whoever asks: mode 0444 gives ARCHIVE
    // and READONLY, mode 0644 gives ARCHIVE alone.
    return FILE_ATTRIBUTE_ARCHIVE | ((info.st_mode & S_IWUSR) == 0 ? FILE_ATTRIBUTE_READONLY : 0);
}

DWORD GetFullPathNameW(LPCWSTR fileName, DWORD size, LPWSTR buffer, LPWSTR* filePart) {
    const std::optional<std::string> path = PathOf(fileName);
    std::error_code error;
    const std::filesystem::path absolute =
        path ? std::filesystem::absolute(*path, error) : std::filesystem::path();
    // PathOf has already set the last error for a name that does not convert; only a failure of
    // absolute() has still to be reported.
    if (!path || error) {
        if (path) {
            FailWith(error.value());
        }
        return 0;
    }
    // The "." and ".." parts are resolved in the text alone, without a look at the disk, so the
    // file need not exist.
    const std::wstring full = platform::Utf8ToWide(absolute.lexically_normal().string());
    const DWORD length = GivePath(full, buffer, size);
    if (filePart != nullptr && length < size) {
        // In "/tmp/a.txt" the last slash is at 4 and the file part starts at buffer + 5. "/tmp/"
        // has nothing after its slash, so the file part is null.
        const std::size_t slash = full.find_last_of(L'/');
        *filePart = slash + 1 < full.size() ? buffer + slash + 1 : nullptr;
    }
    return length;
}

// A nonzero `unique` only builds the name, without touching the disk. With zero, numbers are tried
// until a file can be created, and that empty file is left behind to hold the name for the caller.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
    if (pathName == nullptr || prefix == nullptr || tempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    static std::minstd_rand numbers(std::random_device{}());
    const std::wstring folder = pathName;
    const UINT first = unique != 0 ? unique & 0xFFFF : numbers() % 0xFFFF + 1;
    for (UINT tries = 0; tries < 0xFFFF; ++tries) {
        // Counts up from the random start and wraps from 0xFFFF to 1, so 0, the failure result, is
        // never tried. With first = 0xFFFF the second try gives 0xFFFF % 0xFFFF + 1 = 1. The
        // loop's 0xFFFF tries reach each number once.
        const UINT number = unique != 0 ? first : (first + tries - 1) % 0xFFFF + 1;
        const std::wstring name = TempName(folder, prefix, number);
        // The buffer comes without a size and is taken to hold MAX_PATH characters, terminator
        // included, so a name of exactly MAX_PATH is already too long.
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        if (unique == 0) {
            const std::optional<std::string> path = PathOf(name.c_str());
            if (!path) {
                return 0;
            }
            // O_EXCL makes the check and the creation one step: of two processes that try the same
            // name, one gets EEXIST and moves on to the next number.
            const int descriptor =
                ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno == EEXIST) {
                continue;
            }
            if (descriptor < 0) {
                FailWith(errno);
                return 0;
            }
            ::close(descriptor);
        }
        name.copy(tempFileName, name.size());
        tempFileName[name.size()] = L'\0';
        return number;
    }
    // Reached when every number was tried and each name was already taken.
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

BOOL DeleteFileW(LPCWSTR fileName) {
    const std::optional<std::string> path = PathOf(fileName);
    if (!path) {
        return FALSE;
    }
    // unlink removes a link itself and leaves its target. It refuses a folder, with EISDIR on
    // Linux, which is reported as access denied.
    if (::unlink(path->c_str()) != 0) {
        FailWith(errno == EISDIR ? EACCES : errno);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags) {
    const std::optional<std::string> from = PathOf(existingFileName);
    // The second name is converted only if the first one was, so the last error belongs to the
    // first name that failed.
    const std::optional<std::string> to = from ? PathOf(newFileName) : std::nullopt;
    if (!to) {
        return FALSE;
    }
    if ((flags & ~(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat target {};
    // rename() replaces an existing file without asking, so the rules for the target are checked
    // beforehand. A link as target is replaced itself, not the file it points to; a folder or a
    // device is refused even with MOVEFILE_REPLACE_EXISTING.
    if (::lstat(to->c_str(), &target) == 0) {
        if ((flags & MOVEFILE_REPLACE_EXISTING) == 0) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        if (!S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    if (::rename(from->c_str(), to->c_str()) != 0) {
        // A move to another file system ends here, since rename() cannot cross one; there is no
        // copy in its place.
        FailWith(errno);
        return FALSE;
    }
    if ((flags & MOVEFILE_WRITE_THROUGH) != 0) {
        SyncFolderOf(*to);
    }
    return TRUE;
}

BOOL ReplaceFileW(LPCWSTR replacedFileName, LPCWSTR replacementFileName, LPCWSTR backupFileName,
                  DWORD replaceFlags, LPVOID exclude, LPVOID reserved) {
    if (backupFileName != nullptr || replaceFlags != 0 || exclude != nullptr ||
        reserved != nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    const std::optional<std::string> replaced = PathOf(replacedFileName);
    const std::optional<std::string> replacement =
        replaced ? PathOf(replacementFileName) : std::nullopt;
    if (!replacement) {
        return FALSE;
    }
    struct stat kept {};
    // The replaced file must exist, because its owner and mode are carried over to the
    // replacement.
    if (::lstat(replaced->c_str(), &kept) != 0) {
        FailWith(errno);
        return FALSE;
    }
    if (!S_ISREG(kept.st_mode)) {
        SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
        return FALSE;
    }
    // The owner first: giving a file away can clear its set-id bits, which the mode restores.
    if (::lchown(replacement->c_str(), kept.st_uid, kept.st_gid) != 0 && errno != EPERM) {
        // EPERM does not get here: a process without the right to give files away keeps its own
        // ownership on the replacement and goes on.
        FailWith(errno);
        return FALSE;
    }
    // The mode is set before the rename, so the new content never appears under the old name with
    // the wrong rights, and a failed chmod leaves the replaced file as it was. The mask drops the
    // file type bits: 0100644 becomes 0644.
    if (::chmod(replacement->c_str(), kept.st_mode & 07777) != 0 ||
        ::rename(replacement->c_str(), replaced->c_str()) != 0) {
        FailWith(errno);
        return FALSE;
    }
    SyncFolderOf(*replaced);
    return TRUE;
}
