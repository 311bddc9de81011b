// The host's files on Windows: kernel32's calls, and ReplaceFileW or MoveFileExW to put a
// finished file in the place of the old one in one step.
#include "atomic_file.h"

#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cwctype>
#include <string>
#include <utility>

namespace zorn {
namespace {

// The system's own words for an error, without the line break it ends them with.
std::wstring Reason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring reason =
        length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!reason.empty() && std::iswspace(reason.back())) {
        reason.pop_back();
    }
    return reason;
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    void Close() {
        if (ok()) {
            CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE));
        }
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Folders, devices and pipes are no files to replace or read; the reason, or none.
std::optional<std::wstring> NotAFile(const std::filesystem::path& path, bool& exists) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        return Reason(error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return HostText(text::kFileIsFolder);
    }
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
        return HostText(text::kFileNotRegular);
    }
    return std::nullopt;
}

// "." NAME "." and six letters or digits, as the writer names its temporary files.
std::wstring TemporaryName(const std::wstring& file) {
    static std::atomic<unsigned> counter{0};
    unsigned value = GetCurrentProcessId() * 7919u + GetTickCount() + counter++ * 104729u;
    std::wstring unique;
    for (int i = 0; i < 6; ++i) {
        unique += L"abcdefghijklmnopqrstuvwxyz0123456789"[value % 36];
        value /= 36;
    }
    return L"." + file + L"." + unique;
}

bool IsTemporaryName(const std::wstring& name, const std::wstring& file) {
    const std::wstring prefix = L"." + file + L".";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::iswalnum(name[i])) {
            return false;
        }
    }
    return true;
}

// A new temporary file beside `target`, held open without sharing, so that no other host
// takes it for a stale one while it is written.
Handle MakeTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    constexpr int kTries = 10;
    for (int tries = 0; tries < kTries; ++tries) {
        temporary = target.parent_path() / TemporaryName(target.filename().wstring());
        Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.ok() || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return Handle(INVALID_HANDLE_VALUE);
}

// Puts `temporary` in the place of `target`: ReplaceFileW keeps the old file's attributes
// and security; a new file is moved there.
bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
             bool exists) {
    if (exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return true;
    }
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

FileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    FileRead result;
    bool exists = false;
    if (const std::optional<std::wstring> refusal = NotAFile(path, exists)) {
        result.reason = *refusal;
        return result;
    }
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok()) {
        const DWORD error = GetLastError();
        result.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        result.reason = Reason(error);
        return result;
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        result.reason = HostText(text::kFileNotRegular);
        return result;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || static_cast<std::uint64_t>(size.QuadPart) > limit) {
        result.reason = HostText(text::kFileTooLarge);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) {
            result.reason = Reason(GetLastError());
            return result;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (bytes.size() + n > limit) {
            result.reason = HostText(text::kFileTooLarge);
            return result;
        }
        bytes.append(buffer, n);
    }
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::wstring> WriteFileAtomically(const std::filesystem::path& path,
                                                const std::string& bytes, bool createFolder) {
    bool exists = false;
    if (const std::optional<std::wstring> refusal = NotAFile(path, exists)) {
        return refusal;
    }
    // The replace would take a read-only file's place too; it says that it is not to change.
    if (exists && (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0) {
        return Reason(ERROR_ACCESS_DENIED);
    }
    const std::filesystem::path folder = path.parent_path();
    if (createFolder && !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return Reason(static_cast<DWORD>(error.value()));
        }
    }
    std::filesystem::path temporary;
    Handle file = MakeTemporary(path, temporary);
    if (!file.ok()) {
        return Reason(GetLastError());
    }
    const bool written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    const DWORD writeError = GetLastError();
    file.Close();
    if (!written || !Replace(temporary, path, exists)) {
        const DWORD error = written ? GetLastError() : writeError;
        DeleteFileW(temporary.c_str());
        return Reason(error);
    }
    return std::nullopt;
}

// A temporary file that no writer holds open any more is a stale one: opening it to delete it
// on close succeeds only then.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    const std::wstring file = path.filename().wstring();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error)) {
        if (IsTemporaryName(it->path().filename().wstring(), file)) {
            Handle stale(CreateFileW(it->path().c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        }
    }
}

} // namespace zorn
