// WM_PARENTNOTIFY: a child tells its ancestors of its creation, its destruction and a mouse
// button pressed on it, unless it has WS_EX_NOPARENTNOTIFY.
#pragma once

#include "win/types.h"

namespace platform::ui {

// `event` is WM_CREATE, WM_DESTROY or a button-down message. For a button, `screenPoint` is
// given to each ancestor in its own client coordinates.
void NotifyParents(HWND child, UINT event, POINT screenPoint);

} // namespace platform::ui
