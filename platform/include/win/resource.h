// Resources: data compiled into a library and found through its handle.
//
// A resource-only PE library (built from a resource script) holds them in the platform's
// binary formats; the platform decodes those into the forms below, which the window system
// and the class library read: a string table, dialog templates (sizes in dialog units),
// menus and icons. A shared object can also hold them in these forms directly, exporting a
// directory under KORVEL_RESOURCE_SYMBOL.
//
// An icon shows in a character display by its text form: the "Glyph" text chunk of one of
// its PNG images (a few characters) in the colour named by its "Colour" chunk (black, red,
// green, yellow, blue, magenta, cyan or white). An icon without one shows nothing there.
#pragma once

#include "win/types.h"

// On Windows resources are the platform's own: kernel32 and USER32.
#ifndef _WIN32

#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

namespace platform::res {

struct StringEntry {
    UINT id;
    const wchar_t* text;
};

// One control of a dialog template. `className` is "Edit", "Static", "Button" or "ListBox".
struct DialogItem {
    const wchar_t* className;
    const wchar_t* text;
    WORD id;
    short x, y, cx, cy; // dialog units
    DWORD style;
    DWORD exStyle;
};

struct DialogTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy; // dialog units: 4 horizontal a column, 8 vertical a row
    const wchar_t* caption;
    const DialogItem* items;
    UINT itemCount;
};

// A menu item: a command (`id`), a separator (MF_SEPARATOR) or a pop-up (MF_POPUP) with
// its own items.
struct MenuItem {
    UINT flags;
    UINT id;
    const wchar_t* text;
    const MenuItem* items;
    UINT itemCount;
};

struct MenuTemplate {
    const MenuItem* items;
    UINT itemCount;
};

// An icon for a character display: a few cells of text, and its colour as an ncurses-style
// colour number (0 to 7) for the foreground.
struct IconTemplate {
    const wchar_t* glyph;
    short colour;
};

struct Entry {
    const wchar_t* type; // RT_DIALOG, RT_MENU, RT_ICON ... (MAKEINTRESOURCEW)
    WORD id;
    const void* data; // DialogTemplate, MenuTemplate or IconTemplate
};

struct Directory {
    const StringEntry* strings;
    std::size_t stringCount;
    const Entry* entries;
    std::size_t entryCount;
};

} // namespace platform::res

#define KORVEL_RESOURCE_SYMBOL "PlatformResourceDirectory"
#define KORVEL_DECLARE_RESOURCES(directory)                                                        \
    extern "C" KORVEL_EXPORT const platform::res::Directory* PlatformResourceDirectory() {         \
        return &(directory);                                                                       \
    }

// Finds a resource by number (MAKEINTRESOURCEW) and type; null when the library lacks it.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's data: a pointer to its template.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);

// Copies string `id` into `buffer` (cut to fit, terminated) and gives its length; 0 when the
// library lacks it. With `bufferMax` 0, stores a read-only pointer to the text in `buffer`.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

namespace platform::res {
// The typed lookups the window system and class library use; null when not found.
const DialogTemplate* FindDialog(HINSTANCE instance, LPCWSTR name);
const MenuTemplate* FindMenu(HINSTANCE instance, LPCWSTR name);
const IconTemplate* FindIcon(HINSTANCE instance, LPCWSTR name);
const wchar_t* FindString(HINSTANCE instance, UINT id);
} // namespace platform::res

#endif
