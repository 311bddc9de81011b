// The resize rules of the host's dialogs: each row moves or grows its control by its share
// of the dialog's change of size.
#include "control_layout.h"

#include <gtest/gtest.h>

namespace {

// One resize rule under test: the rows to apply, the dialog's new size, and where control 7 must
// end up. A row holds the control's id, its flags and its share of the change in percent.
struct Case {
    const char* name;
    std::vector<_dlgControlTag> rows;
    SIZE size;
    RECT expected;
};

class ControlLayout : public ::testing::TestWithParam<Case> {};

// Control 7 starts 10 wide and 2 high in a 60 x 20 dialog, and each expected rectangle is worked
// out from these two values.
constexpr RECT kStart{10, 5, 20, 7};
constexpr SIZE kStartSize{60, 20};

TEST_P(ControlLayout, PlacesTheControl) {
    const auto placed =
        zorn::ui::LayOutControls(GetParam().rows, {{7, kStart}}, kStartSize, GetParam().size);
    // Checked first because at() throws when the id has no entry.
    ASSERT_EQ(placed.count(7), 1u);
    const RECT r = placed.at(7);
    const RECT e = GetParam().expected;
    // RECT has no comparison of its own, and as vectors a failure prints all four edges.
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}),
              std::vector<LONG>({e.left, e.top, e.right, e.bottom}));
}

// In MoveRightByHalf the dialog grows by 10 and half of that is 5, so left goes from 10 to 15 and
// right from 20 to 25. In WidenAndMoveDown 4 more columns go to the right edge alone, while 3 more
// rows move both top and bottom. An odd change of 3 at 50 percent is 1.5, which counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, ControlLayout,
    ::testing::Values(
        Case{"MoveRightByHalf", {{7, 0x01, 50}}, {70, 20}, {15, 5, 25, 7}},
        Case{"MoveDownByAll", {{7, 0x02, 100}}, {60, 24}, {10, 9, 20, 11}},
        Case{"Widen", {{7, 0x10, 100}}, {66, 25}, {10, 5, 26, 7}},
        Case{"Heighten", {{7, 0x20, 100}}, {66, 25}, {10, 5, 20, 12}},
        Case{"WidenAndMoveDown", {{7, 0x12, 100}}, {64, 23}, {10, 8, 24, 10}},
        Case{"GrowBoth", {{7, 0x30, 100}}, {64, 23}, {10, 5, 24, 10}},
        Case{"RowsForOneControlAddUp", {{7, 0x01, 50}, {7, 0x02, 100}}, {70, 22}, {15, 7, 25, 9}},
        Case{"AnOddChangeRoundsTowardZero", {{7, 0x01, 50}}, {63, 20}, {11, 5, 21, 7}},
        Case{"NoChangeNoMove", {{7, 0x33, 100}}, {60, 20}, {10, 5, 20, 7}},
        Case{"ShrinkingMovesBack", {{7, 0x01, 100}}, {56, 20}, {6, 5, 16, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlLayoutRows, RowsForControlsNotFoundAreLeftOut) {
    const auto placed = zorn::ui::LayOutControls({{99, 0x01, 100}, {7, 0x01, 100}}, {{7, kStart}},
                                                 kStartSize, SIZE{61, 20});
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.at(7).left, 11);
}

} // namespace
