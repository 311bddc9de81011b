/*
 * Decides what a typed file name means without touching the dialog: it queries the disk and
 * returns a FileChoice for the caller to act on. ResolveFileName joins the text to the current
 * folder and tests it in a fixed order, wildcard, folder, extension, existence, where the first
 * decisive test returns. The file system checks take an error_code, so a failed query counts as
 * false instead of throwing.
 */
#include "dialogs/file/file_choice.h"

#include "dialogs/file/file_filter.h"
#include "win/commdlg.h"
#include "platform/utf8.h"

namespace platform::ui {
namespace {

std::wstring Trimmed(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) {
        return L"";
    }
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// The path as the user sees it, then the message about it.
std::wstring Shown(const std::filesystem::path& path, const wchar_t* message) {
    std::wstring text = platform::Utf8ToWide(path.string());
    text.append(message);
    return text;
}

FileChoice Refuse(std::wstring message) {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Refuse;
    choice.message = std::move(message);
    return choice;
}

// A name with a wildcard is no file: its last part filters the listing of the folder
// before it, as on the platform.
FileChoice FilterIn(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (!path.has_filename() || HasWildcard(platform::Utf8ToWide(folder.string()))) {
        return Refuse(Shown(path, L"\nThe file name is not valid."));
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return Refuse(Shown(folder, L"\nThe folder does not exist."));
    }
    FileChoice choice;
    choice.kind = FileChoice::Kind::SetFilter;
    choice.path = folder;
    choice.pattern = platform::Utf8ToWide(path.filename().string());
    return choice;
}

} // namespace

FileChoice ResolveFileName(const std::filesystem::path& folder, const std::wstring& typed,
                           const FileChoiceRules& rules) {
    const std::wstring name = Trimmed(typed);
    FileChoice choice;
    if (name.empty()) {
        return choice;
    }
    std::filesystem::path path = std::filesystem::path(platform::WideToUtf8(name));
    if (path.is_relative()) {
        path = folder / path;
    }
    path = path.lexically_normal();
    if (HasWildcard(name)) {
        return FilterIn(path);
    }
    std::error_code error;
    // Tested before the extension is added, so that typing docs opens the folder docs instead of
    // choosing docs.txt.
    if (std::filesystem::is_directory(path, error)) {
        choice.kind = FileChoice::Kind::OpenFolder;
        choice.path = path;
        return choice;
    }
    // A trailing separator leaves no file name, and the folder test above has already failed.
    if (!path.has_filename()) {
        return Refuse(Shown(path, L"\nThe folder does not exist."));
    }
    // With the default txt, notes becomes notes.txt and notes.md stays; the checks below see the
    // completed name.
    if (!path.has_extension() && !rules.defaultExtension.empty()) {
        path += ".";
        path += platform::WideToUtf8(rules.defaultExtension);
    }
    const bool folderExists = std::filesystem::is_directory(path.parent_path(), error);
    if ((rules.flags & OFN_PATHMUSTEXIST) != 0 && !folderExists) {
        return Refuse(Shown(path, L"\nThe folder does not exist. Check the name and try again."));
    }
    const bool exists = std::filesystem::exists(path, error);
    if (rules.open && (rules.flags & OFN_FILEMUSTEXIST) != 0 && !exists) {
        return Refuse(
            Shown(path.filename(), L"\nFile not found. Check the file name and try again."));
    }
    choice.path = path;
    // Saving over an existing file needs the user's answer; the path is already set, so the caller
    // can go on with it after a yes.
    if (!rules.open && exists && (rules.flags & OFN_OVERWRITEPROMPT) != 0) {
        choice.kind = FileChoice::Kind::AskReplace;
        choice.message = Shown(path.filename(), L" already exists.\nDo you want to replace it?");
        return choice;
    }
    choice.kind = FileChoice::Kind::Choose;
    return choice;
}

} // namespace platform::ui
