// ixedFindFile over the drawing's folder and the support path.
#include "ixed.h"
#include "path_text.h"
#include "win/format.h"
#include "win/library.h"
#include "zorn/drawing.h"
#include "zorn/support_path.h"

#include <optional>
#include <system_error>

namespace zorn {
namespace {

std::vector<std::filesystem::path>& Folders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

std::filesystem::path ProgramFolder() {
    wchar_t buffer[4096];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, sizeof buffer / sizeof buffer[0]);
    return ToPath(std::wstring_view(buffer, length)).parent_path();
}

// Only a regular file (or a link to one) is found: a folder is not a file, and a pipe or a
// device would leave whoever opens it waiting, or reading, for ever.
bool IsFoundFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status);
}

// A bare file name is searched for; a full path is taken as it stands. A relative name with
// a folder in it could climb out of the searched folders, so it is not searched for.
std::optional<std::filesystem::path> Locate(std::wstring_view name) {
    const std::filesystem::path asked = ToPath(name);
    if (asked.is_absolute()) {
        return IsFoundFile(asked) ? std::optional(asked.lexically_normal()) : std::nullopt;
    }
    if (name.find_first_of(L"/\\") != std::wstring_view::npos || name == L"." || name == L"..") {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> folders{CurrentDrawingFolder()};
    const auto support = SupportPath();
    folders.insert(folders.end(), support.begin(), support.end());
    for (const auto& folder : folders) {
        if (!folder.empty() && IsFoundFile(folder / asked)) {
            return folder / asked;
        }
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path DefaultSupportFolder() {
    return (ProgramFolder().parent_path() / "support").lexically_normal();
}

void SetSupportPath(const std::vector<std::filesystem::path>& folders) {
    Folders().clear();
    for (const auto& folder : folders) {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(folder, error);
        if (!folder.empty() && !error) {
            Folders().push_back(absolute.lexically_normal());
        }
    }
}

std::vector<std::filesystem::path> SupportPath() {
    if (Folders().empty()) {
        return {DefaultSupportFolder()};
    }
    return Folders();
}

} // namespace zorn

extern "C" int ixedFindFile(const wchar_t* fileName, wchar_t* result, int resultChars) {
    if (result == nullptr || resultChars <= 0) {
        return IX_RTERROR;
    }
    result[0] = L'\0';
    if (fileName == nullptr || fileName[0] == L'\0') {
        return IX_RTERROR;
    }
    const auto found = zorn::Locate(fileName);
    if (!found) {
        return IX_RTERROR;
    }
    // A path cut to fit would name another file: one that does not fit is not handed out.
    const std::wstring path = zorn::FromPath(*found);
    if (path.size() >= static_cast<std::size_t>(resultChars)) {
        return IX_RTERROR;
    }
    platform::CopyToBuffer(path, result, static_cast<std::size_t>(resultChars));
    return IX_RTNORM;
}
