/*
 * Loads the profile into memory and writes it back when its content has changed. On loading,
 * registry variables go to the variable table, while dialog data and unknown entries stay in
 * kept_; Serialize joins both again. Load must come before Save, since it sets the path and the
 * text that Save compares with. A file that is no profile is renamed out of the way, and one that
 * cannot be read or renamed blocks saving, so that its content survives.
 */
#include "zorn/profile.h"

#include "atomic_file.h"
#include "path_text.h"
#include "profile_store.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/sysvars.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace zorn {
namespace {

constexpr std::string_view kHeader = "ZORN PROFILE 1";
constexpr std::wstring_view kVariables = L"Variables";
constexpr std::wstring_view kDialogPrefix = L"Dialog ";
constexpr std::size_t kSizeLimit = 16u << 20;

std::wstring DialogSection(std::wstring_view dialog) {
    return std::wstring(kDialogPrefix) + std::wstring(dialog);
}

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// Whether something may be at `path`: true unless it is known that nothing is.
bool MayExist(const std::filesystem::path& path) {
    // The link itself is examined, so a dangling link counts as present. An error other than "not
    // found" also counts as present, which errs towards keeping the file.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// A name beside `path` that nothing has taken: "NAME.broken", else "NAME.broken.N", so
// that a file set aside before is not replaced.
std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& path) {
    constexpr int kTries = 100;
    std::filesystem::path first = path;
    first += ".broken";
    // Tries "profile.broken", then "profile.broken.1" up to "profile.broken.99", and gives up
    // after these 100 names.
    for (int n = 0; n < kTries; ++n) {
        std::filesystem::path aside = first;
        if (n > 0) {
            aside += "." + std::to_string(n);
        }
        if (!MayExist(aside)) {
            return aside;
        }
    }
    return std::nullopt;
}

// Renames a file that is no profile, so that saving does not overwrite it; false when it
// stays where it is.
bool SetAside(const std::filesystem::path& path) {
    const std::optional<std::filesystem::path> aside = FreeAsideName(path);
    std::error_code error;
    if (aside) {
        std::filesystem::rename(path, *aside, error);
    }
    if (!aside || error) {
        PrintHostText(text::kNotAProfile, FromPath(path));
        return false;
    }
    PrintHostText(text::kProfileSetAside, FromPath(path), FromPath(*aside));
    return true;
}

} // namespace

ProfileStore& ProfileStore::Instance() {
    static ProfileStore store;
    return store;
}

void ProfileStore::Load(const std::filesystem::path& file) {
    path_ = file;
    // Clears what an earlier profile left behind, so that its dialog data and write block do not
    // carry over to this file.
    kept_ = {};
    leftAlone_ = false;
    leftAloneReported_ = false;
    if (!path_.empty()) {
        RemoveStaleTemporaries(path_);
    }
    if (path_.empty()) {
        PrintHostText(text::kNoProfile);
    } else if (const FileRead read = ReadSmallFile(path_, kSizeLimit); read.bytes) {
        KeyedReadResult parsed = ReadKeyedText(*read.bytes, kHeader);
        if (parsed.text) {
            Apply(std::move(*parsed.text), parsed.badLines, parsed.firstBadLine);
        } else {
            // If the rename fails, the foreign file is still at the path, so saving is blocked.
            leftAlone_ = !SetAside(path_);
        }
    } else if (!read.missing) {
        CannotRead(read.reason);
    }
    // The state after loading counts as written, so a session that changes nothing does not touch
    // the file. This must follow Apply, which alters the variables.
    lastWritten_ = Serialize();
    lastFailed_.clear();
}

// Saving is blocked only if something may be at the path; otherwise there is nothing to lose by
// writing.
void ProfileStore::CannotRead(const std::wstring& reason) {
    leftAlone_ = MayExist(path_);
    PrintHostText(leftAlone_ ? text::kProfileLeftAlone : text::kProfileCannotRead, FromPath(path_),
                  reason);
}

// Continues the parser's count of bad lines, so that syntax errors and refused values are reported
// in one message.
void ProfileStore::Apply(KeyedText&& text, int badLines, int firstBadLine) {
    SysVars& vars = SysVars::Instance();
    KeepWhatIsNotTaken(std::move(text), kVariables, kept_, [&](const KeyedEntry& entry) {
        // False leaves the entry in kept_, so a variable unknown to this host is written back
        // later.
        if (!vars.Exists(entry.key.c_str())) {
            return false;
        }
        if (vars.StorageOf(entry.key.c_str()) != Storage::Registry ||
            !vars.FromText(entry.key, entry.value)) {
            firstBadLine = badLines++ == 0 ? entry.line : std::min(firstBadLine, entry.line);
        }
        return true;
    });
    if (badLines > 0) {
        PrintHostText(text::kLinesIgnored, FromPath(path_), badLines, firstBadLine);
    }
}

std::string ProfileStore::Serialize() const {
    KeyedSection variables{std::wstring(kVariables), {}};
    for (auto& [name, value] : SysVars::Instance().ToText(Storage::Registry)) {
        variables.Add(std::move(name), std::move(value));
    }
    return WriteKeyedText(kept_, kHeader, variables);
}

bool ProfileStore::Save(bool reportAgain) {
    if (path_.empty()) {
        return false;
    }
    // Compared before the write block is tested, so an unchanged profile counts as saved even when
    // its file is left alone.
    const std::string text = Serialize();
    if (text == lastWritten_) {
        return true;
    }
    if (leftAlone_) {
        // Reported once per Load, since repeated saves would repeat the message.
        if (!leftAloneReported_) {
            PrintHostText(text::kProfileNotWritten, FromPath(path_));
            leftAloneReported_ = true;
        }
        return false;
    }
    const auto failure = WriteFileAtomically(path_, text, true);
    if (!failure) {
        lastWritten_ = text;
        lastFailed_.clear();
        return true;
    }
    // The same text failing again stays silent unless the caller asks for a report; changed text
    // is reported anew.
    if (reportAgain || text != lastFailed_) {
        PrintHostText(text::kProfileCannotWrite, FromPath(path_), *failure);
    }
    lastFailed_ = text;
    return false;
}

// Gives null when the dialog or key is absent. The pointer leads into kept_, so use it before the
// next SetDialogValue or Load.
const std::wstring* ProfileStore::DialogValue(std::wstring_view dialog,
                                              std::wstring_view key) const {
    const KeyedSection* section = kept_.Find(DialogSection(dialog));
    if (section == nullptr) {
        return nullptr;
    }
    // The last entry wins, as when the file is read from top to bottom.
    const auto found = std::find_if(section->entries.rbegin(), section->entries.rend(),
                                    [&](const KeyedEntry& e) { return e.key == key; });
    return found == section->entries.rend() ? nullptr : &found->value;
}

void ProfileStore::SetDialogValue(std::wstring_view dialog, std::wstring_view key,
                                  std::wstring value) {
    KeyedSection& section = kept_.Section(DialogSection(dialog));
    // Removes duplicates that the file may have held, leaving one entry for the key.
    std::erase_if(section.entries, [&](const KeyedEntry& e) { return e.key == key; });
    section.Add(std::wstring(key), std::move(value));
}

std::filesystem::path DefaultProfilePath() {
    if (auto explicitPath = Environment("ZORN_PROFILE"); !explicitPath.empty()) {
        return explicitPath;
    }
    // A relative or empty value is passed over, and HOME is tried next. With nothing usable the
    // path is empty, which means running without a profile.
    if (auto config = Environment("XDG_CONFIG_HOME"); config.is_absolute()) {
        return config / "zorn" / "profile";
    }
    if (auto home = Environment("HOME"); !home.empty()) {
        return home / ".config" / "zorn" / "profile";
    }
    return {};
}

void UseProfile(const std::filesystem::path& file) {
    ProfileStore::Instance().Load(file);
}

bool SaveProfile(bool reportAgain) {
    return ProfileStore::Instance().Save(reportAgain);
}

} // namespace zorn
