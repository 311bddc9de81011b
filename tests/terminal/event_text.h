// Input events as short readable text ("Shift+Up", "Ctrl+a", "LeftDown 4,2", "Resize 80x25"),
// for tests to compare and for the demo to show.
#pragma once

#include "platform/display.h"

#include <string>

namespace platform::terminal {

std::string EventText(const ui::InputEvent& event);

} // namespace platform::terminal
