// The windows' handle map: one for the process, kept alive to its end (a window object
// destroyed at exit still detaches from it). Its temporary objects are freed when the
// window system is idle. Inline, so that the window procedure finds a run of messages'
// object without a call.
#pragma once

#include "afx/handle_maps.h"
#include "afx/wnd.h"
#include "core/idle_handlers.h"

namespace platform::afx {

inline HandleMap<CWnd, HWND>& WindowMap() {
    static HandleMap<CWnd, HWND>* const map = [] {
        auto* created = new HandleMap<CWnd, HWND>;
        platform::ui::AddIdleHandler(
            [created] { created->Purge([](HWND h) { return IsWindow(h) != FALSE; }); });
        return created;
    }();
    return *map;
}

} // namespace platform::afx
