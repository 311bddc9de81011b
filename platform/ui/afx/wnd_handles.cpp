#include "afx/handle_maps.h"
#include "afx/last_permanent.h"
#include "afx/wnd.h"
#ifndef _WIN32
#include "core/idle_handlers.h"
#endif

namespace {

platform::afx::HandleMap<CWnd, HWND>& Windows() {
    static platform::afx::HandleMap<CWnd, HWND>* map = [] {
        auto* created = new platform::afx::HandleMap<CWnd, HWND>;
#ifndef _WIN32
        platform::ui::AddIdleHandler(
            [created] { created->Purge([](HWND h) { return IsWindow(h) != FALSE; }); });
#endif
        return created;
    }();
    return *map;
}

} // namespace

CWnd* CWnd::FromHandlePermanent(HWND window) {
    platform::afx::LastPermanent& last = platform::afx::lastPermanent;
    if (window == nullptr || window != last.window) {
        last = {window, window ? Windows().Permanent(window) : nullptr};
    }
    return last.object;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!IsWindow(window)) {
        return nullptr;
    }
    if (CWnd* permanent = Windows().Permanent(window)) {
        return permanent;
    }
    if (CWnd* temporary = Windows().Temporary(window)) {
        return temporary;
    }
#ifdef _WIN32
    // No idle time of the window system reaches the library here: the objects of windows
    // that are gone are freed before another one is made.
    Windows().Purge([](HWND h) { return IsWindow(h) != FALSE; });
#endif
    auto created = std::make_unique<CWnd>();
    created->m_hWnd = window;
    created->m_temporary = true;
    return Windows().AddTemporary(window, std::move(created));
}

BOOL CWnd::Attach(HWND window) {
    if (m_hWnd != nullptr || !IsWindow(window) || Windows().Permanent(window) != nullptr) {
        return FALSE;
    }
    m_hWnd = window;
    Windows().SetPermanent(window, this);
    platform::afx::lastPermanent = {};
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND window = m_hWnd;
    if (window != nullptr && !m_temporary && Windows().Permanent(window) == this) {
        Windows().RemovePermanent(window);
        platform::afx::lastPermanent = {};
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
