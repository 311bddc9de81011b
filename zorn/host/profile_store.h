// The profile's content in memory, and the dialog data in it.
#pragma once

#include "keyed_text.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorn {

class ProfileStore {
public:
    static ProfileStore& Instance();

    void Load(const std::filesystem::path& file);
    bool Save(bool reportAgain);

    const std::wstring* DialogValue(std::wstring_view dialog, std::wstring_view key) const;
    void SetDialogValue(std::wstring_view dialog, std::wstring_view key, std::wstring value);

private:
    ProfileStore() = default;
    std::string Serialize() const;
    void Apply(KeyedText&& text, int badLines, int firstBadLine);
    void CannotRead(const std::wstring& reason);

    std::filesystem::path path_;
    // Everything but the Registry variables, whose values live in the variable table: the
    // dialog data, and what this host does not know (written back unchanged).
    KeyedText kept_;
    std::string lastWritten_;
    std::string lastFailed_;
    // A file is there that could not be read: replacing it would destroy what it holds.
    bool leftAlone_ = false;
    bool leftAloneReported_ = false;
};

} // namespace zorn
