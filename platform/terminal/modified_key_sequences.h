// Keys with modifiers, as terminals that follow xterm send them and as terminal
// descriptions name them.
//
// xterm adds a parameter to a key's sequence: 2 Shift, 3 Alt, 4 Shift+Alt, 5 Ctrl,
// 6 Ctrl+Shift, 7 Ctrl+Alt, 8 all three (ESC [ 1 ; 5 A is Ctrl+Up, ESC [ 21 ; 2 ~ is
// Shift+F10). Terminal descriptions name the same keys kUP5, kDC2 and so on.
#pragma once

#include "key_map.h"

#include <string>
#include <vector>

namespace platform::terminal {

struct KeySequence {
    std::string bytes;
    KeyBinding binding;
};

// Every modified form of the arrows, Home, End, Insert, Delete, the page keys and F1-F12,
// a few unmodified forms that descriptions often leave out, and the menu key.
const std::vector<KeySequence>& ModifiedKeySequences();

struct NamedKey {
    std::string name;
    KeyBinding binding;
};

// The extended capability names of the modified cursor and editing keys (kUP2 ... kIC8).
const std::vector<NamedKey>& ExtendedKeyNames();

} // namespace platform::terminal
