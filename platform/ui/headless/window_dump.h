// The automation's `dump` of a window of the stand-in, in the protocol's JSON
// (automation/window_dump_json.h). Rectangles are in screen cells.
#pragma once

#include "win/types.h"

#include <string>

namespace platform::ui {

std::string DumpWindow(HWND window);

} // namespace platform::ui
