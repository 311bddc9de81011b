/*
 * Serves Win32-style resource lookups from the decoded directory that a loaded module points to. A
 * lookup runs FindResourceW, then LoadResource, then LockResource, and FindTyped chains the three
 * for dialogs, menus and icons. Strings take a shorter way: FindString scans the string entries
 * itself, and LoadStringW copies or lends what it finds. Nothing is allocated here; handles and
 * results point into the directory's data, so they last no longer than it does.
 */
#include "win/resource.h"

#include "loaded_module.h"
#include "win/runtime.h"

#include <algorithm>

namespace {

// Null both for an unknown module and for one without resources, so callers need a single check.
const platform::res::Directory* DirectoryOf(HMODULE module) {
    platform::LoadedModule* m = platform::FindModule(module);
    return m == nullptr ? nullptr : m->resources;
}

bool SameType(LPCWSTR a, LPCWSTR b) {
    // An integer type is a small number stored in the pointer, not an address, so it must be
    // compared by value before _wcsicmp could read through it.
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) {
        return a == b;
    }
    return _wcsicmp(a, b) == 0;
}

// The string table is searched by block (sixteen strings a block, numbered from 1), as the
// platform's resource lookup knows it.
bool HasStringBlock(const platform::res::Directory& dir, WORD block) {
    // Id 35 gives 35 >> 4 = 2, plus 1 is block 3, which holds ids 32 to 47.
    return std::any_of(
        dir.strings, dir.strings + dir.stringCount,
        [&](const platform::res::StringEntry& e) { return (e.id >> 4) + 1 == block; });
}

} // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const platform::res::Directory* dir = DirectoryOf(module);
    if (dir == nullptr || name == nullptr || type == nullptr || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    if (SameType(type, RT_STRING)) {
        // A handle to the block is its first entry; only its being non-null is ever used.
        return HasStringBlock(*dir, id)
                   ? reinterpret_cast<HRSRC>(const_cast<platform::res::Directory*>(dir))
                   : nullptr;
    }
    for (std::size_t i = 0; i < dir->entryCount; ++i) {
        const platform::res::Entry& e = dir->entries[i];
        if (e.id == id && SameType(e.type, type)) {
            return reinterpret_cast<HRSRC>(const_cast<platform::res::Entry*>(&e));
        }
    }
    return nullptr;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const platform::res::Directory* dir = DirectoryOf(module);
    if (dir == nullptr || resource == nullptr) {
        return nullptr;
    }
    // Only handles that FindResourceW gave out for this library are honoured.
    for (std::size_t i = 0; i < dir->entryCount; ++i) {
        // Handles are compared by address and not dereferenced. The handle of a string block is
        // the directory's own address, matches no entry and so gives null.
        if (reinterpret_cast<HRSRC>(const_cast<platform::res::Entry*>(&dir->entries[i])) ==
            resource) {
            return const_cast<void*>(dir->entries[i].data);
        }
    }
    return nullptr;
}

LPVOID LockResource(HGLOBAL data) {
    return data;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    const wchar_t* text = platform::res::FindString(instance, id);
    if (buffer == nullptr) {
        return 0;
    }
    // With a size of 0, buffer is really the address of a pointer: it receives the directory's own
    // text, uncopied, or null when the id is missing.
    if (bufferMax == 0) {
        *reinterpret_cast<const wchar_t**>(buffer) = text;
        return text == nullptr ? 0 : static_cast<int>(PlatformStrLen(text));
    }
    if (bufferMax < 0) {
        return 0;
    }
    if (text == nullptr) {
        buffer[0] = 0;
        return 0;
    }
    // bufferMax is at least 1 here, so the subtraction cannot wrap. With bufferMax 4, "Hello" is
    // cut to "Hel", a terminator follows and 3 is returned.
    const std::size_t n = std::min<std::size_t>(PlatformStrLen(text), bufferMax - 1);
    std::copy_n(text, n, buffer);
    buffer[n] = 0;
    return static_cast<int>(n);
}

namespace platform::res {
namespace {
// The cast is unchecked, so T has to be the structure that the directory stores under this type.
template <class T> const T* FindTyped(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = FindResourceW(instance, name, type);
    return found == nullptr ? nullptr
                            : static_cast<const T*>(LockResource(LoadResource(instance, found)));
}
} // namespace

const DialogTemplate* FindDialog(HINSTANCE instance, LPCWSTR name) {
    return FindTyped<DialogTemplate>(instance, name, RT_DIALOG);
}

const MenuTemplate* FindMenu(HINSTANCE instance, LPCWSTR name) {
    return FindTyped<MenuTemplate>(instance, name, RT_MENU);
}

const IconTemplate* FindIcon(HINSTANCE instance, LPCWSTR name) {
    // The group is tried first; a plain icon entry with the same id is the fallback.
    const IconTemplate* icon = FindTyped<IconTemplate>(instance, name, RT_GROUP_ICON);
    return icon != nullptr ? icon : FindTyped<IconTemplate>(instance, name, RT_ICON);
}

const wchar_t* FindString(HINSTANCE instance, UINT id) {
    const Directory* dir = DirectoryOf(instance);
    if (dir == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < dir->stringCount; ++i) {
        if (dir->strings[i].id == id) {
            return dir->strings[i].text;
        }
    }
    return nullptr;
}

} // namespace platform::res
