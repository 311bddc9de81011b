// What OK does with the name typed in the file dialog: open a folder, change the filter,
// choose a file, or refuse the name with a message, by the dialog's flags.
#pragma once

#include "win/types.h"

#include <filesystem>
#include <string>

namespace platform::ui {

struct FileChoiceRules {
    bool open = true;
    DWORD flags = 0;
    std::wstring defaultExtension;
};

struct FileChoice {
    enum class Kind { Nothing, OpenFolder, SetFilter, Choose, AskReplace, Refuse };
    Kind kind = Kind::Nothing;
    std::filesystem::path path; // OpenFolder, SetFilter (the folder listed), Choose, AskReplace
    std::wstring pattern;       // SetFilter
    std::wstring message;       // Refuse, AskReplace
};

FileChoice ResolveFileName(const std::filesystem::path& folder, const std::wstring& typed,
                           const FileChoiceRules& rules);

} // namespace platform::ui
