/*
 * Keeps one registry of window classes for the whole program, from which a new window takes its
 * procedure and the maker of its state. FindWindowClass and RegisterClassW have the built-in
 * classes registered first; RegisterWindowClass does not, since RegisterDialogClass itself goes
 * through it.
 */
#include "core/window_class.h"

#include "core/builtin_classes.h"
#include "core/window_table.h"
#include "win/runtime.h"
#include "win/window.h"

#include <map>

namespace platform::ui {
namespace {

struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
        return _wcsicmp(a.c_str(), b.c_str()) < 0;
    }
};

std::map<std::wstring, WindowClass, NoCase>& Classes() {
    static std::map<std::wstring, WindowClass, NoCase> classes;
    return classes;
}

} // namespace

bool RegisterWindowClass(WindowClass windowClass) {
    if (windowClass.name.empty() || windowClass.proc == nullptr) {
        return false;
    }
    // The key is a copy of its own, since windowClass is moved into the map in the same call.
    // emplace leaves an existing entry as it was and reports false.
    const std::wstring name = windowClass.name;
    return Classes().emplace(name, std::move(windowClass)).second;
}

// The pointer stays good while later classes are added: map nodes do not move, and nothing here
// erases one.
const WindowClass* FindWindowClass(const std::wstring& name) {
    RegisterBuiltInClasses();
    const auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

} // namespace platform::ui

WORD RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) {
        return 0;
    }
    platform::ui::RegisterBuiltInClasses();
    static WORD atom = 0xC000;
    platform::ui::WindowClass added{
        windowClass->lpszClassName, windowClass->lpfnWndProc, {}, windowClass->style};
    // The first class added gets 0xC001; a refused one gets 0 and uses up no number.
    return platform::ui::RegisterWindowClass(std::move(added)) ? ++atom : 0;
}

DWORD GetClassLongW(HWND window, int index) {
    const platform::ui::WindowObject* w = platform::ui::FindWindowObject(window);
    const platform::ui::WindowClass* c = w ? platform::ui::FindWindowClass(w->className) : nullptr;
    if (c == nullptr || index != GCL_STYLE) {
        return 0;
    }
    return c->style;
}
