// Menus by handle. A menu owns its sub-menus; destroying it destroys them, and every
// handle of the tree then names nothing.
#pragma once

#include "win/styles.h"
#include "win/types.h"

#include <string>
#include <vector>

namespace platform::ui {

struct MenuItemData {
    UINT flags = 0; // MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP, MF_CHECKED
    UINT id = 0;
    std::wstring text;
    HMENU popup = nullptr;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    // Can the user choose it as a command?
    bool IsCommand() const { return !IsSeparator() && popup == nullptr && IsEnabled(); }
};

struct MenuData {
    std::vector<MenuItemData> items;
    HMENU parent = nullptr;
};

MenuData* FindMenu(HMENU menu);

} // namespace platform::ui
