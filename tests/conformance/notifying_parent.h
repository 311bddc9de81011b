// A parent window that keeps what its children under test send it: the notification codes
// in WM_COMMAND, in the order they came, and the context menus asked for.
#pragma once

#include "win/messages.h"
#include "win/types.h"

#include <vector>

namespace conformance {

// The control id the child under test is made with.
constexpr int kChildId = 100;

// Registers the window class `name` of `proc` on the first call for it; gives the name, or
// null if it could not be registered.
const wchar_t* TestWindowClass(const wchar_t* name, WNDPROC proc);

// The class of the parent, registered on first use; null if it could not be.
const wchar_t* NotifyingParentClass();
// The codes that the child kChildId sent.
std::vector<int>& Notifications();

// Every child's WM_COMMAND notification.
struct Command {
    int id;
    int code;
    bool operator==(const Command&) const = default;
};
std::vector<Command>& Commands();

// WM_CONTEXTMENU as it reached the parent: the window it names and the point in screen
// coordinates.
struct ContextMenu {
    HWND window;
    int x;
    int y;
};
std::vector<ContextMenu>& ContextMenus();

// Forgets everything kept so far.
void ClearNotifications();

} // namespace conformance
