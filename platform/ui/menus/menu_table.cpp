/*
 * Keeps every menu in one table keyed by handle value and implements the platform's menu calls on
 * it. Items refer to their sub-menus by handle, and a sub-menu refers back to its owner through
 * its parent handle, so both links must change together. The calls resolve handles through
 * FindMenu and report failure when it finds nothing, which is how handles of destroyed menus are
 * caught.
 */
#include "menus/menu_table.h"

#include "win/format.h"
#include "win/menus.h"
#include "win/resource.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::ui {
namespace {

// Each MenuData is held by pointer, so its address stays the same when the table rehashes; only
// destroying the menu invalidates what FindMenu returned.
std::unordered_map<std::uintptr_t, std::unique_ptr<MenuData>>& Menus() {
    static std::unordered_map<std::uintptr_t, std::unique_ptr<MenuData>> menus;
    return menus;
}

// Handles count up by 4 from 0x3004 and aren't given out again after a menu is destroyed, so a
// stale handle doesn't come to name a newer menu.
HMENU NewMenu(HMENU parent) {
    static std::uintptr_t next = 0x3000;
    next += 4;
    auto menu = std::make_unique<MenuData>();
    menu->parent = parent;
    Menus().emplace(next, std::move(menu));
    return reinterpret_cast<HMENU>(next);
}

// Menu templates nest; a template deeper than this is taken as broken.
constexpr int kMaxDepth = 16;

// Copies a template level into the menu, building each sub-menu before its item is added. The root
// is depth 0 and sub-menus are made down to depth 16; below that no further menu is created, which
// bounds the recursion.
void Fill(HMENU menu, const platform::res::MenuItem* items, UINT count, int depth) {
    for (UINT i = 0; items != nullptr && i < count; ++i) {
        const platform::res::MenuItem& item = items[i];
        MenuItemData data{item.flags, item.id, item.text ? item.text : L"", nullptr};
        if ((item.flags & MF_POPUP) != 0 && depth < kMaxDepth) {
            data.popup = NewMenu(menu);
            Fill(data.popup, item.items, item.itemCount, depth + 1);
        }
        FindMenu(menu)->items.push_back(std::move(data));
    }
}

// By position, it looks in this menu only. By command id, it searches depth first through the
// sub-menus and gives the first match, passing over separators and items that open a sub-menu. The
// pointer is good only until items are added to that menu or it is destroyed.
MenuItemData* ItemOf(HMENU menu, UINT item, UINT flags) {
    MenuData* data = FindMenu(menu);
    if (data == nullptr) {
        return nullptr;
    }
    if ((flags & MF_BYPOSITION) != 0) {
        return item < data->items.size() ? &data->items[item] : nullptr;
    }
    for (MenuItemData& entry : data->items) {
        if (entry.popup == nullptr && !entry.IsSeparator() && entry.id == item) {
            return &entry;
        }
        if (entry.popup != nullptr) {
            if (MenuItemData* inner = ItemOf(entry.popup, item, flags)) {
                return inner;
            }
        }
    }
    return nullptr;
}

} // namespace

// Null for an unknown, destroyed or null handle, since no menu is stored under 0.
MenuData* FindMenu(HMENU menu) {
    const auto it = Menus().find(reinterpret_cast<std::uintptr_t>(menu));
    return it == Menus().end() ? nullptr : it->second.get();
}

} // namespace platform::ui

using namespace platform::ui;

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    const platform::res::MenuTemplate* tmpl = platform::res::FindMenu(instance, name);
    if (tmpl == nullptr) {
        return nullptr;
    }
    const HMENU menu = NewMenu(nullptr);
    Fill(menu, tmpl->items, tmpl->itemCount, 0);
    return menu;
}

HMENU CreatePopupMenu() {
    return NewMenu(nullptr);
}

HMENU CreateMenu() {
    return NewMenu(nullptr);
}

// With MF_POPUP the third argument is a menu handle instead of an id, and the menu takes ownership
// of it.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
    MenuData* data = FindMenu(menu);
    if (data == nullptr) {
        return FALSE;
    }
    MenuItemData item{flags, static_cast<UINT>(idOrPopup), text ? text : L"", nullptr};
    if ((flags & MF_POPUP) != 0) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        MenuData* popup = FindMenu(item.popup);
        // A sub-menu has one owner: one that already has a parent is refused, and so is adding a
        // menu to itself. Nothing has been changed yet at this point.
        if (popup == nullptr || popup->parent != nullptr || item.popup == menu) {
            return FALSE;
        }
        popup->parent = menu;
        // The id was cut from the handle's value, so it is cleared.
        item.id = 0;
    }
    data->items.push_back(std::move(item));
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    MenuData* data = FindMenu(menu);
    if (data == nullptr) {
        return FALSE;
    }
    // Each nested call clears the matching popup field in this menu's items. That alters entries
    // but not the vector's size, so the loop stays valid.
    for (const MenuItemData& item : data->items) {
        if (item.popup != nullptr) {
            DestroyMenu(item.popup);
        }
    }
    // A sub-menu destroyed on its own leaves its item in the parent, no longer pointing to a menu.
    if (MenuData* parent = FindMenu(data->parent)) {
        for (MenuItemData& item : parent->items) {
            if (item.popup == menu) {
                item.popup = nullptr;
            }
        }
    }
    // Has to come last: erasing frees the MenuData that data points to.
    Menus().erase(reinterpret_cast<std::uintptr_t>(menu));
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) != nullptr ? TRUE : FALSE;
}

// Null both for a position out of range and for an item without a sub-menu.
HMENU GetSubMenu(HMENU menu, int position) {
    MenuData* data = FindMenu(menu);
    if (data == nullptr || position < 0 || position >= static_cast<int>(data->items.size())) {
        return nullptr;
    }
    return data->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
    MenuData* data = FindMenu(menu);
    return data ? static_cast<int>(data->items.size()) : -1;
}

// An item that opens a sub-menu has no command id and answers -1, the same as a bad position.
UINT GetMenuItemID(HMENU menu, int position) {
    MenuData* data = FindMenu(menu);
    if (data == nullptr || position < 0 || position >= static_cast<int>(data->items.size())) {
        return static_cast<UINT>(-1);
    }
    const MenuItemData& item = data->items[static_cast<std::size_t>(position)];
    return item.popup != nullptr ? static_cast<UINT>(-1) : item.id;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags) {
    const MenuItemData* entry = ItemOf(menu, item, flags);
    if (entry == nullptr) {
        return 0;
    }
    // Without a buffer the answer is the text's length, not counting a terminator, so callers can
    // size one.
    if (text == nullptr || maxCount <= 0) {
        return static_cast<int>(entry->text.size());
    }
    return platform::CopyToBuffer(entry->text, text, static_cast<std::size_t>(maxCount));
}

// The last argument holds both the way to look up the item and its new state. The result is the
// old state bits, or -1 if there is no such item: graying an enabled item returns 0, and enabling
// it again returns MF_GRAYED.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    MenuItemData* entry = ItemOf(menu, item, enable);
    if (entry == nullptr) {
        return -1;
    }
    const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    entry->flags = (entry->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) |
                   (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}
