/*
 * Ties CMenu objects to menu handles through one process-wide map. Attach makes an object the
 * permanent owner of a menu, and its destructor destroys that menu. FromHandle wraps other handles
 * in temporary objects that the map owns and later frees, so callers must not keep or delete
 * those.
 */
#include "afx/menu.h"
#include "afx/handle_maps.h"
#include "afx/module_state.h"
#ifndef _WIN32
#include "core/idle_handlers.h"
#endif
#include "win/resource.h"

namespace {

platform::afx::HandleMap<CMenu, HMENU>& Menus() {
    // Allocated and never freed, so that a menu object destroyed at exit can still detach from it.
    static platform::afx::HandleMap<CMenu, HMENU>* map = [] {
        auto* created = new platform::afx::HandleMap<CMenu, HMENU>;
#ifndef _WIN32
        // Frees temporary objects at idle, once their menus no longer exist.
        platform::ui::AddIdleHandler(
            [created] { created->Purge([](HMENU h) { return IsMenu(h) != FALSE; }); });
#endif
        return created;
    }();
    return *map;
}

} // namespace

CMenu::~CMenu() {
    // A temporary object only borrows its handle, so freeing it must leave the menu alone.
    if (!m_temporary && m_hMenu != nullptr) {
        ::DestroyMenu(Detach());
    }
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!IsMenu(menu)) {
        return nullptr;
    }
    // The owner is looked up first, so it wins over a temporary object made before the menu was
    // attached.
    if (CMenu* permanent = Menus().Permanent(menu)) {
        return permanent;
    }
    if (CMenu* temporary = Menus().Temporary(menu)) {
        return temporary;
    }
#ifdef _WIN32
    // Stale objects are cleared out here, just before another is added.
    Menus().Purge([](HMENU h) { return IsMenu(h) != FALSE; });
#endif
    auto created = std::make_unique<CMenu>();
    created->m_hMenu = menu;
    created->m_temporary = true;
    return Menus().AddTemporary(menu, std::move(created));
}

BOOL CMenu::Attach(HMENU menu) {
    // An object that already holds a menu refuses a second; a null handle from a failed load or
    // creation is refused too.
    if (m_hMenu != nullptr || !IsMenu(menu)) {
        return FALSE;
    }
    m_hMenu = menu;
    Menus().SetPermanent(menu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    // Removes the map entry only if it is this object's own.
    if (menu != nullptr && !m_temporary && Menus().Permanent(menu) == this) {
        Menus().RemovePermanent(menu);
    }
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::LoadMenu(UINT id) {
    return LoadMenu(MAKEINTRESOURCEW(id));
}

BOOL CMenu::LoadMenu(LPCTSTR name) {
    return Attach(::LoadMenuW(AfxFindResourceHandle(name, RT_MENU), name));
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu() {
    // Detaching first clears the handle, so the destructor cannot destroy the menu a second time.
    return m_hMenu != nullptr ? ::DestroyMenu(Detach()) : FALSE;
}

CMenu* CMenu::GetSubMenu(int position) const {
    // Null when the item opens no submenu.
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

UINT CMenu::GetMenuItemCount() const {
    // The system's -1 for an error becomes 0xFFFFFFFF here.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int position) const {
    // An item that opens a submenu gives 0xFFFFFFFF.
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    // Returns the previous state, or 0xFFFFFFFF if there is no such item.
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, enable));
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    return ::AppendMenuW(m_hMenu, flags, id, text);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
    // With TPM_RETURNCMD in the flags the result is the chosen command's id, 0 for none.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->GetSafeHwnd() : nullptr, rect);
}
