// Dialog data that the host keeps for modules between runs: in the profile, under the
// dialog's name.
#pragma once

#include <string>

namespace zorn {

// The stored value, or empty when none is stored (`found` tells the two apart).
std::wstring GetDialogData(const std::wstring& dialogName, const std::wstring& key,
                           bool* found = nullptr);
// Stores the value and writes the profile; false when the profile cannot be written (the
// value is still kept for this run and written with the next successful save).
bool SetDialogData(const std::wstring& dialogName, const std::wstring& key,
                   const std::wstring& value);

} // namespace zorn
