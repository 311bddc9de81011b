/*
 * Keeps the WM_COMMAND and WM_CONTEXTMENU messages that reach a parent window, for tests to
 * compare. NotifyingParentClass registers ParentProc through TestWindowClass, and ParentProc
 * appends to the lists that Notifications, Commands and ContextMenus give out. The lists outlive
 * the windows, so a test that reads them needs ClearNotifications first.
 */
#include "notifying_parent.h"

#include "win/messages.h"
#include "win/window.h"

#include <map>
#include <string>

namespace conformance {
namespace {

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        Commands().push_back(Command{LOWORD(wParam), HIWORD(wParam)});
        if (LOWORD(wParam) == kChildId) {
            Notifications().push_back(HIWORD(wParam));
        }
    }
    if (message == WM_CONTEXTMENU) {
        // The macros keep the sign, so the -1, -1 of a menu asked for by key arrives as such.
        ContextMenus().push_back(ContextMenu{reinterpret_cast<HWND>(wParam), GET_X_LPARAM(lParam),
                                             GET_Y_LPARAM(lParam)});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::vector<int>& Notifications() {
    static std::vector<int> codes;
    return codes;
}

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

std::vector<ContextMenu>& ContextMenus() {
    static std::vector<ContextMenu> menus;
    return menus;
}

void ClearNotifications() {
    Notifications().clear();
    Commands().clear();
    ContextMenus().clear();
}

const wchar_t* TestWindowClass(const wchar_t* name, WNDPROC proc) {
    static std::map<std::wstring, bool> registered;
    // A failure is remembered as well and not tried again. The name alone is the key: a later call
    // with the same name and another proc keeps the first proc.
    const auto [at, first] = registered.try_emplace(name, false);
    if (first) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = proc;
        wc.lpszClassName = name;
        at->second = RegisterClassW(&wc) != 0;
    }
    return at->second ? name : nullptr;
}

const wchar_t* NotifyingParentClass() {
    return TestWindowClass(L"ConformanceParent", ParentProc);
}

} // namespace conformance
