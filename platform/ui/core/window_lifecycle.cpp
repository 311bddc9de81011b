/*
 * Creates windows and tears them down. CreateWindowExW finds the class, fills a WindowObject, puts
 * it in the WindowTable and sends WM_CREATE; DestroyWindow notifies the parents and hands over to
 * DestroyTree, which takes the owned windows, then the children, then the window itself. A message
 * sent on the way can run a procedure that destroys windows, so the handle is looked up again
 * after a send.
 */
#include "core/focus.h"
#include "core/parent_notify.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <algorithm>

using namespace platform::ui;

namespace {

void DestroyTree(HWND handle);

void DestroyOwnedWindows(HWND owner) {
    // The handles are collected first because DestroyTree retires windows, which erases them from
    // the very list this loop walks.
    std::vector<HWND> owned;
    for (HWND top : WindowTable::Instance().TopLevel()) {
        WindowObject* w = FindWindowObject(top);
        if (w != nullptr && w->owner == owner) {
            owned.push_back(top);
        }
    }
    for (HWND h : owned) {
        DestroyTree(h);
    }
}

void DetachFromParent(WindowObject& window) {
    WindowObject* parent = FindWindowObject(window.parent);
    if (parent != nullptr) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle),
                       siblings.end());
    }
}

void DestroyTree(HWND handle) {
    WindowObject* window = FindWindowObject(handle);
    // The flag stops a second entry, as when a WM_DESTROY handler calls DestroyWindow on its own
    // window.
    if (window == nullptr || window->destroying) {
        return;
    }
    window->destroying = true;
    ForgetFocusOf(handle);
    DestroyOwnedWindows(handle);
    SendMessageW(handle, WM_DESTROY, 0, 0);
    window = FindWindowObject(handle);
    if (window == nullptr) {
        return;
    }
    // A copy, since each child erases itself from window->children in DetachFromParent. The
    // children still exist during WM_DESTROY and have been destroyed by the time of WM_NCDESTROY.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        DestroyTree(child);
    }
    SendMessageW(handle, WM_NCDESTROY, 0, 0);
    window = FindWindowObject(handle);
    if (window == nullptr) {
        return;
    }
    DetachFromParent(*window);
    if (HostWindow() == handle) {
        SetHostWindow(nullptr);
    }
    // From here on the handle finds nothing, so steps that look the window up must come before.
    WindowTable::Instance().Retire(handle);
}

// x alone decides about the default position and width alone about the default size; y and height
// are then ignored. A negative size becomes 0: x 5 with width -3 gives left 5 and right 5.
RECT InitialRect(int x, int y, int width, int height) {
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = CurrentDisplay().width();
        height = CurrentDisplay().height();
    }
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

} // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
    const WindowClass* windowClass = className ? FindWindowClass(className) : nullptr;
    if (windowClass == nullptr) {
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    if (parent != nullptr && FindWindowObject(parent) == nullptr) {
        return nullptr;
    }
    if (child && parent == nullptr) {
        return nullptr;
    }
    auto object = std::make_unique<WindowObject>();
    object->className = windowClass->name;
    object->proc = windowClass->proc;
    object->text = windowName ? windowName : L"";
    object->style = style;
    object->exStyle = exStyle;
    // For a child the menu argument carries the control's id.
    object->id = child ? static_cast<int>(reinterpret_cast<std::uintptr_t>(menuOrId)) : 0;
    object->rect = InitialRect(x, y, width, height);
    object->minSize =
        SIZE{object->rect.right - object->rect.left, object->rect.bottom - object->rect.top};
    // The one argument has two meanings: with WS_CHILD it is the window that contains this one,
    // otherwise the owner, whose destruction DestroyOwnedWindows passes on.
    object->parent = child ? parent : nullptr;
    object->owner = child ? nullptr : parent;
    object->instance = instance;
    if (windowClass->makeState) {
        object->state = windowClass->makeState();
    }
    WindowObject& added = WindowTable::Instance().Add(std::move(object));
    const HWND handle = added.handle;
    if (child) {
        FindWindowObject(parent)->children.push_back(handle);
    }
    CREATESTRUCTW create{
        param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    // A procedure refuses the window by answering -1; the half-made window then goes the normal
    // way of destruction.
    if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (child) {
        NotifyParents(handle, WM_CREATE, POINT{0, 0});
    }
    // The procedures run since Add may have destroyed the window, and a dead handle must not reach
    // the caller.
    return FindWindowObject(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND window) {
    WindowObject* object = FindWindowObject(window);
    if (object == nullptr) {
        return FALSE;
    }
    // The parents hear of it while the child still exists. Its own children go straight through
    // DestroyTree, so they cause no such notice.
    if (object->IsChild() && !object->destroying) {
        NotifyParents(window, WM_DESTROY, POINT{0, 0});
    }
    DestroyTree(window);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return FindWindowObject(window) != nullptr ? TRUE : FALSE;
}
