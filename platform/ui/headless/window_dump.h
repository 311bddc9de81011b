// The automation's `dump`: a window and its controls as one line of JSON.
//   {"window":{"caption":..,"class":..,"rect":[l,t,r,b]},"focus":ID,"controls":[{"id":..,
//    "class":..,"text":..,"enabled":..,"visible":..,"rect":[..],"items":[{"text":..,
//    "selected":..}],"caret":..,"top":..}]}
// Rectangles are in screen cells; "focus" is the focused control's id, or null. List boxes
// add "items", "caret" and "top"; an open pop-up menu lists its items as "menu".
#pragma once

#include "win/types.h"

#include <string>

namespace platform::ui {

std::string DumpWindow(HWND window);

} // namespace platform::ui
