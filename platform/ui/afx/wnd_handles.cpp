/*
 * Binds CWnd objects to window handles through one shared map with permanent and temporary
 * entries. MakeWindowMap sets up the map; Attach enters an object as the permanent one for its
 * window, and FromHandle looks there first before it finds or makes a temporary wrapper.
 * Subclassing adds a change of window procedure to Attach, and UnsubclassWindow and Detach take
 * both back.
 */
#include "afx/window_map.h"

#ifndef _WIN32
#include "core/idle_handlers.h"
#endif

using platform::afx::WindowMap;

platform::afx::WindowHandleMap& platform::afx::MakeWindowMap() {
    auto* map = new WindowHandleMap;
#ifndef _WIN32
    // The handler keeps the raw pointer, so the map has to stay alive as long as idle handlers
    // run.
    platform::ui::AddIdleHandler(
        [map] { map->Purge([](HWND h) { return IsWindow(h) != FALSE; }); });
#endif
    windowMap = map;
    return *map;
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    return WindowMap().Permanent(window);
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!IsWindow(window)) {
        return nullptr;
    }
    if (CWnd* permanent = WindowMap().Permanent(window)) {
        return permanent;
    }
    if (CWnd* temporary = WindowMap().Temporary(window)) {
        return temporary;
    }
#ifdef _WIN32
    // No idle time of the window system reaches the library here: the objects of windows
    // that are gone are freed before another one is made.
    WindowMap().Purge([](HWND h) { return IsWindow(h) != FALSE; });
#endif
    auto created = std::make_unique<CWnd>();
    created->m_hWnd = window;
    // The mark keeps the destructor from destroying a window that this wrapper does not own.
    created->m_temporary = true;
    return WindowMap().AddTemporary(window, std::move(created));
}

BOOL CWnd::Attach(HWND window) {
    // One object holds one window and one window has one permanent object; a second Attach on
    // either side fails and changes nothing.
    if (m_hWnd != nullptr || !IsWindow(window) || WindowMap().Permanent(window) != nullptr) {
        return FALSE;
    }
    m_hWnd = window;
    WindowMap().SetPermanent(window, this);
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND window = m_hWnd;
    if (window != nullptr && !m_temporary && WindowMap().Permanent(window) == this) {
        WindowMap().RemovePermanent(window);
    }
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) {
        return FALSE;
    }
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent != nullptr && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    // Must come before Detach, which clears the handle needed here.
    if (m_pfnSuper != nullptr && IsWindow(m_hWnd)) {
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    return Detach();
}

CWnd::~CWnd() {
    if (m_hWnd != nullptr && !m_temporary) {
        const HWND window = UnsubclassWindow();
        ::DestroyWindow(window);
    }
}
