// The window whose permanent object was asked for last, with that object (null when it has
// none). Every message to a subclassed window asks for its object, mostly for the same
// window as the message before, which then finds it here without a search. The handle map
// keeps it true: attaching or detaching any window clears it.
#pragma once

#include "afx/wnd.h"

namespace platform::afx {

struct LastPermanent {
    HWND window = nullptr;
    CWnd* object = nullptr;
};

inline LastPermanent lastPermanent;

} // namespace platform::afx
