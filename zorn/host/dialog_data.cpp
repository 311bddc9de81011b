#include "zorn/dialog_data.h"

#include "profile_store.h"

namespace zorn {

std::wstring GetDialogData(const std::wstring& dialogName, const std::wstring& key, bool* found) {
    const std::wstring* value = ProfileStore::Instance().DialogValue(dialogName, key);
    if (found != nullptr) {
        *found = value != nullptr;
    }
    return value != nullptr ? *value : std::wstring();
}

bool SetDialogData(const std::wstring& dialogName, const std::wstring& key,
                   const std::wstring& value) {
    // An empty key could not be written back as a line of its own.
    if (key.empty()) {
        return false;
    }
    ProfileStore::Instance().SetDialogValue(dialogName, key, value);
    return ProfileStore::Instance().Save(false);
}

} // namespace zorn
