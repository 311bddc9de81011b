// Teaches the terminal library the modified keys of the terminal in use.
#pragma once

#include "key_map.h"

namespace platform::terminal {

// Maps the codes of the keys the terminal's description names (kUP5 ...) and defines
// codes of our own for the modified keys it leaves out, so that a terminal that follows
// xterm reports them even under a description that does not know them. Call on a screen
// whose keypad is on.
void BindTerminalKeys(KeyMap& map);

} // namespace platform::terminal
