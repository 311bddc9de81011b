// A folder's entries for the file dialog: ".." (unless at the root), the sub-folders, then
// the files that match the patterns, each group by name without regard to case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::ui {

struct FolderEntry {
    std::wstring name;
    bool folder = false;
};

// An unreadable folder gives what could be read (".." at least).
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder,
                                    const std::wstring& patterns);
// How the listing shows an entry: folders end in "/".
std::wstring ShownName(const FolderEntry& entry);

} // namespace platform::ui
