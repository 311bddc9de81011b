// Turns the terminal library's mouse reports into input events.
#pragma once

#include "platform/display.h"

#include <cstdint>
#include <vector>

namespace platform::terminal {

// The buttons and modifiers to ask the library to report.
std::uint64_t MouseEventsWanted();

class MouseDecoder {
public:
    // The events of one report at cell (x, y): presses and releases of the left and right
    // buttons, a click as both, wheel steps, movement; with Shift, Ctrl and Alt as the
    // report gives them. Other buttons give nothing. When a press and its release arrive
    // together the library keeps only the release, so a release without its press comes
    // with the press first: the window system always sees whole clicks.
    std::vector<ui::InputEvent> Decode(std::uint64_t buttonState, int x, int y);

private:
    bool leftDown_ = false;
    bool rightDown_ = false;
};

} // namespace platform::terminal
