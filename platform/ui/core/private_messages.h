// Messages the platform's own parts send each other (the automation drives controls and
// menus with them as a user would). They lie outside every documented range.
#pragma once

#include "win/types.h"

namespace platform::ui {

// To a list box: wParam the number of indexes, lParam const int*. The items become exactly
// the selection, the list takes the focus and notifies its parent as after the user's
// clicks. Gives TRUE, or FALSE (and changes nothing) for a bad index.
inline constexpr UINT kListUserSelect = 0x7F01;
// To a pop-up menu window: wParam the command. Chooses it as a click would; FALSE when the
// menu has no such enabled command.
inline constexpr UINT kMenuChooseCommand = 0x7F02;
// To a dialog, after one of its controls got the focus (wParam), however it got it: the
// dialog manager moves the default frame with it.
inline constexpr UINT kDialogFocusMoved = 0x7F10;

} // namespace platform::ui
