// Which window lies under a screen point.
#pragma once

#include "win/types.h"

namespace platform::ui {

// The deepest visible descendant of `root` (or `root`) at the point. Statics without
// SS_NOTIFY and group boxes let the mouse through to what lies beneath; a disabled child
// takes no mouse input, so its parent gets it.
HWND DeepestWindowAt(HWND root, POINT screenPoint);

} // namespace platform::ui
