// The page view of the help window: a child window that shows the viewer's page and turns
// the user's keys, clicks and wheel into the viewer's commands. Its window text is the whole
// page as plain text, which is what the automation's dump shows of it.
#pragma once

#include "win/types.h"

namespace platform::hhctrl {

inline constexpr const wchar_t* kHelpViewClass = L"HH Child";

// Registers the class once; false when that is impossible. The window's creation parameter
// is the HelpWindowState it shows (not owned).
bool RegisterHelpView();

} // namespace platform::hhctrl
