/*
 * Checks how the height of the host window is shared between drawing, history and prompt, from a
 * roomy window down to an empty one.
 */
#include "host_window_layout.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

struct LayoutCase {
    int height;
    int drawingRows;
    int historyRows;
    int promptRows;
};

class HostWindowLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

int Rows(const RECT& r) {
    return r.bottom - r.top;
}

TEST_P(HostWindowLayoutTable, PartsStackWithoutGapsOrOverlap) {
    const LayoutCase& c = GetParam();
    const HostWindowLayout layout = LayoutHostWindow(100, c.height);
    EXPECT_EQ(Rows(layout.drawing), c.drawingRows);
    EXPECT_EQ(Rows(layout.history), c.historyRows);
    EXPECT_EQ(Rows(layout.prompt), c.promptRows);
    // Each part must begin where the one above ends, and the last must end at the window's height,
    // so the rows add up exactly.
    EXPECT_EQ(layout.drawing.top, 0);
    EXPECT_EQ(layout.history.top, layout.drawing.bottom);
    EXPECT_EQ(layout.prompt.top, layout.history.bottom);
    EXPECT_EQ(layout.prompt.bottom, c.height);
    EXPECT_EQ(layout.prompt.right, 100);
}

// The prompt keeps its row longest. At height 7 the drawing still gets 3 rows; at 6 it gets none
// and the history grows to 5.
INSTANTIATE_TEST_SUITE_P(Table, HostWindowLayoutTable,
                         ::testing::Values(LayoutCase{30, 26, 3, 1}, LayoutCase{7, 3, 3, 1},
                                           LayoutCase{6, 0, 5, 1}, LayoutCase{2, 0, 1, 1},
                                           LayoutCase{1, 0, 0, 1}, LayoutCase{0, 0, 0, 0}));

} // namespace
} // namespace zorn
