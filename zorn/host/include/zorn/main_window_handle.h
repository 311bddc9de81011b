// The host's main window: the parent of module dialogs. The window system sets it when it
// creates the window; until then it is null.
#pragma once

#include "win/types.h"

namespace zorn {

void SetMainWindow(HWND window);

} // namespace zorn
