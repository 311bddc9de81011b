/*
 * Splits one button mask from the library into separate events, in a fixed order: left button,
 * right button, wheel, movement. The decoder remembers between reports whether each button is
 * down, which tells a release that ends a known press from one whose press was not reported.
 * Reports must therefore reach the same decoder in the order they came.
 */
#include "mouse_decoder.h"

#include "curses_api.h"

namespace platform::terminal {
namespace {

using ui::MouseAction;

struct Button {
    mmask_t pressed;
    mmask_t released;
    mmask_t clicked;
    MouseAction down;
    MouseAction up;
};

const Button kLeft = {BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, MouseAction::LeftDown,
                      MouseAction::LeftUp};
const Button kRight = {BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, MouseAction::RightDown,
                       MouseAction::RightUp};

std::uint8_t ModifiersOf(mmask_t state) {
    std::uint8_t modifiers = ui::kModNone;
    if (state & BUTTON_SHIFT) {
        modifiers |= ui::kModShift;
    }
    if (state & BUTTON_CTRL) {
        modifiers |= ui::kModCtrl;
    }
    if (state & BUTTON_ALT) {
        modifiers |= ui::kModAlt;
    }
    return modifiers;
}

} // namespace

std::uint64_t MouseEventsWanted() {
    // Buttons 4 and 5 are the wheel, whose steps come as presses, so no releases are requested for
    // them.
    return BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED |
           BUTTON4_PRESSED | BUTTON5_PRESSED | BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT;
}

std::vector<ui::InputEvent> MouseDecoder::Decode(std::uint64_t buttonState, int x, int y) {
    const auto state = static_cast<mmask_t>(buttonState);
    std::vector<ui::InputEvent> events;
    const auto add = [&](MouseAction action) {
        ui::InputEvent event;
        event.kind = ui::InputEvent::Kind::Mouse;
        event.mouse = action;
        event.modifiers = ModifiersOf(state);
        event.x = x;
        event.y = y;
        events.push_back(event);
    };
    const auto button = [&](const Button& b, bool& down) {
        if (state & b.pressed) {
            add(b.down);
            down = true;
        }
        if (state & (b.released | b.clicked)) {
            // A release with `down` false gives a press and a release; with `down` true it gives
            // the release alone. A click stands for both halves, so it adds its press whatever the
            // flag says.
            if (!down || (state & b.clicked)) {
                add(b.down);
            }
            add(b.up);
            down = false;
        }
    };
    button(kLeft, leftDown_);
    button(kRight, rightDown_);
    if (state & BUTTON4_PRESSED) {
        add(MouseAction::WheelUp);
    }
    if (state & BUTTON5_PRESSED) {
        add(MouseAction::WheelDown);
    }
    if (state & REPORT_MOUSE_POSITION) {
        add(MouseAction::Move);
    }
    return events;
}

} // namespace platform::terminal
