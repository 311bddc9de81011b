/*
 * Checks how curses mouse state bits become input events and which bits are asked for. The table
 * cases each decode one state with a new decoder, so nothing is remembered from before. The
 * sequence test keeps one decoder across calls instead, because there the meaning of a release
 * depends on the presses that came earlier.
 */
#include "mouse_decoder.h"

#include "curses_api.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

using ui::MouseAction;

struct MouseCase {
    mmask_t state;
    std::vector<MouseAction> actions;
    std::uint8_t modifiers;
};

class MouseDecoding : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseDecoding, GivesActionsAtTheCell) {
    const MouseCase& c = GetParam();
    const std::vector<ui::InputEvent> events = MouseDecoder{}.Decode(c.state, 7, 3);
    // Both lists are indexed together below, so a difference in length has to end the case here.
    // For the middle button both are empty and the loop does not run.
    ASSERT_EQ(events.size(), c.actions.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, ui::InputEvent::Kind::Mouse);
        EXPECT_EQ(events[i].mouse, c.actions[i]);
        EXPECT_EQ(events[i].modifiers, c.modifiers);
        EXPECT_EQ(events[i].x, 7);
        EXPECT_EQ(events[i].y, 3);
    }
}

// A click is one curses report for a press and a release, so it yields two events. The wheel
// arrives as presses of buttons 4 and 5 and yields one event each, with no counterpart for a
// release. A modifier bit adds no event; it is carried by the button's own.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseDecoding,
    ::testing::Values(
        MouseCase{BUTTON1_PRESSED, {MouseAction::LeftDown}, ui::kModNone},
        // A release whose press was not reported brings the press along.
        MouseCase{BUTTON1_RELEASED, {MouseAction::LeftDown, MouseAction::LeftUp}, ui::kModNone},
        MouseCase{BUTTON1_CLICKED, {MouseAction::LeftDown, MouseAction::LeftUp}, ui::kModNone},
        MouseCase{BUTTON3_PRESSED, {MouseAction::RightDown}, ui::kModNone},
        MouseCase{BUTTON3_RELEASED, {MouseAction::RightDown, MouseAction::RightUp}, ui::kModNone},
        MouseCase{BUTTON4_PRESSED, {MouseAction::WheelUp}, ui::kModNone},
        MouseCase{BUTTON5_PRESSED, {MouseAction::WheelDown}, ui::kModNone},
        MouseCase{BUTTON1_PRESSED | BUTTON_SHIFT, {MouseAction::LeftDown}, ui::kModShift},
        MouseCase{BUTTON1_PRESSED | BUTTON_CTRL, {MouseAction::LeftDown}, ui::kModCtrl},
        MouseCase{BUTTON3_PRESSED | BUTTON_ALT, {MouseAction::RightDown}, ui::kModAlt},
        MouseCase{BUTTON2_PRESSED, {}, ui::kModNone}));

std::vector<MouseAction> ActionsOf(const std::vector<ui::InputEvent>& events) {
    std::vector<MouseAction> actions;
    for (const ui::InputEvent& event : events) {
        actions.push_back(event.mouse);
    }
    return actions;
}

// Both buttons are down at once: the right press comes first and its release last, around the left
// pair. A decoder with a single flag for both would clear it at the left release and then invent a
// second right press. The releases at column 2 also show that a press is matched by button, not by
// cell.
TEST(MouseDecoderTest, ReleaseAfterItsPressIsOnlyARelease) {
    MouseDecoder decoder;
    EXPECT_EQ(ActionsOf(decoder.Decode(BUTTON3_PRESSED, 1, 1)),
              std::vector<MouseAction>{MouseAction::RightDown});
    EXPECT_EQ(ActionsOf(decoder.Decode(BUTTON1_PRESSED, 1, 1)),
              std::vector<MouseAction>{MouseAction::LeftDown});
    EXPECT_EQ(ActionsOf(decoder.Decode(BUTTON1_RELEASED, 2, 1)),
              std::vector<MouseAction>{MouseAction::LeftUp});
    EXPECT_EQ(ActionsOf(decoder.Decode(BUTTON3_RELEASED, 2, 1)),
              std::vector<MouseAction>{MouseAction::RightUp});
    // The next release has no press of its own again.
    EXPECT_EQ(ActionsOf(decoder.Decode(BUTTON1_RELEASED, 2, 1)),
              (std::vector<MouseAction>{MouseAction::LeftDown, MouseAction::LeftUp}));
}

TEST(MouseEventsWanted, AsksForBothButtonsTheWheelAndModifiers) {
    const std::uint64_t wanted = MouseEventsWanted();
    // Modifiers are bits of the curses event mask just as the buttons are, so they have to be
    // requested along with them.
    for (mmask_t mask : {BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON3_PRESSED, BUTTON3_RELEASED,
                         BUTTON4_PRESSED, BUTTON5_PRESSED, BUTTON_SHIFT, BUTTON_CTRL}) {
        EXPECT_NE(wanted & mask, 0u) << mask;
    }
}

} // namespace
} // namespace platform::terminal
