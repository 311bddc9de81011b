// The windows' handle map: one for the process, made on first use and kept to the end (a
// window object destroyed at exit still detaches from it).
#pragma once

#include "afx/handle_maps.h"
#include "afx/wnd.h"

namespace platform::afx {

using WindowHandleMap = HandleMap<CWnd, HWND>;

// Null until the first use. Constant-initialized, so that the window procedure reads it
// without a guard or a call.
inline WindowHandleMap* windowMap = nullptr;

// Makes the map and has its temporary objects freed whenever the window system is idle.
WindowHandleMap& MakeWindowMap();

inline WindowHandleMap& WindowMap() {
    return windowMap != nullptr ? *windowMap : MakeWindowMap();
}

// The permanent object of `window` if it was the one asked for last, without a search.
inline CWnd* LastPermanentObject(HWND window) {
    return windowMap != nullptr ? windowMap->LastPermanent(window) : nullptr;
}

} // namespace platform::afx
