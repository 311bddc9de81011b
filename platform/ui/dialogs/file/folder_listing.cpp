/*
 * Reads one directory into two lists, sub-folders and pattern-matching files, sorts each, and
 * joins them behind an optional ".." entry. File system failures never throw here: they shorten
 * the listing instead.
 */
#include "dialogs/file/folder_listing.h"

#include "dialogs/file/file_filter.h"
#include "win/runtime.h"
#include "platform/utf8.h"

#include <algorithm>

namespace platform::ui {

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder,
                                    const std::wstring& patterns) {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    std::error_code error;
    // If the folder can't be opened or a step fails, the loop ends and what was gathered so far is
    // kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::wstring name = platform::Utf8ToWide(it->path().filename().string());
        std::error_code statError;
        // A failed status query answers false, so such an entry is treated as a file and must
        // match the patterns.
        if (it->is_directory(statError)) {
            folders.push_back(FolderEntry{name, true});
        } else if (MatchesPatterns(name, patterns)) {
            files.push_back(FolderEntry{name, false});
        }
    }
    auto byName = [](const FolderEntry& a, const FolderEntry& b) {
        return _wcsicmp(a.name.c_str(), b.name.c_str()) < 0;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    std::vector<FolderEntry> entries;
    // A bare root such as "/" has no relative part and gets no ".."; "/home" has one.
    if (folder.has_relative_path()) {
        entries.push_back(FolderEntry{L"..", true});
    }
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

std::wstring ShownName(const FolderEntry& entry) {
    return entry.folder ? entry.name + L"/" : entry.name;
}

} // namespace platform::ui
