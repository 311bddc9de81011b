/*
 * Gives each loaded icon a number as its handle, which keys a copy of the glyph and colour. Each
 * successful LoadIconW adds an entry, even for an icon loaded before, and DestroyIcon removes just
 * that one.
 */
#include "core/icon_table.h"

#include "win/resource.h"
#include "win/window.h"

#include <cstdint>
#include <unordered_map>

namespace platform::ui {
namespace {

std::unordered_map<std::uintptr_t, IconData>& Icons() {
    static std::unordered_map<std::uintptr_t, IconData> icons;
    return icons;
}

std::uintptr_t nextIcon = 0x2000;

} // namespace

const IconData* FindIcon(HICON icon) {
    const auto it = Icons().find(reinterpret_cast<std::uintptr_t>(icon));
    // The pointer holds until this icon is destroyed: an unordered_map does not move its elements
    // when it grows.
    return it == Icons().end() ? nullptr : &it->second;
}

} // namespace platform::ui

using namespace platform::ui;

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    const platform::res::IconTemplate* found = platform::res::FindIcon(instance, name);
    if (found == nullptr) {
        return nullptr;
    }
    // Counts up without reusing the handles of destroyed icons; the first one given out is 0x2004.
    nextIcon += 4;
    Icons().emplace(nextIcon, IconData{found->glyph ? found->glyph : L"", found->colour});
    return reinterpret_cast<HICON>(nextIcon);
}

BOOL DestroyIcon(HICON icon) {
    return Icons().erase(reinterpret_cast<std::uintptr_t>(icon)) > 0 ? TRUE : FALSE;
}
