// The help window: a framed top-level window over the host with the page view and a status
// line that tells where the marked link leads, or the keys. It stays open beside whatever
// opened it (modeless) until the user closes it; while open it is the topmost window and
// takes the keys. Closing it gives the focus back to the window that had it.
#pragma once

#include "help_viewer.h"
#include "help_window_state.h"

#include "win/types.h"

#include <memory>

namespace platform::hhctrl {

inline constexpr const wchar_t* kHelpWindowClass = L"HH Parent";
inline constexpr int kHelpViewId = 1;
inline constexpr int kHelpStatusId = 2;

// Opens a help window showing what `viewer` has open; null when no window can be made.
HWND OpenHelpWindow(HWND owner, std::unique_ptr<HelpViewer> viewer);
// Shows another viewer's page in an open help window (another call of the help entry).
void ShowInHelpWindow(HWND window, std::unique_ptr<HelpViewer> viewer);
// Puts what the viewer shows into the windows: the page text into the view, the marked
// link's target or the keys into the status line, the page's title into the caption.
void ShowViewerState(HelpWindowState& state);

} // namespace platform::hhctrl
