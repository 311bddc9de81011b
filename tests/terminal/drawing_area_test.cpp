/*
 * Paints the drawing area into a cell buffer and compares rows of characters, so the frame, title,
 * grid and axis icon are checked by position. The sizes cover a roomy area, one too small for the
 * icon, and one without a title.
 */
#include "drawing_area.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

using platform::ui::CellBuffer;
using platform::ui::Painter;

TEST(DrawingAreaTest, FrameTitleGridAndIconInPlace) {
    CellBuffer buffer(40, 12);
    Painter painter(buffer, RECT{0, 0, 40, 12}, POINT{0, 0});
    PaintDrawingArea(painter, L"Drawing1.dwg");
    EXPECT_EQ(buffer.RowText(0).substr(0, 18), L"┌─ Drawing1.dwg ──");
    EXPECT_EQ(buffer.RowText(0).back(), L'┐');
    EXPECT_EQ(buffer.RowText(11).front(), L'└');
    // The icon: Y up and X to the right from the origin at the lower left, where the grid
    // starts.
    EXPECT_EQ(buffer.RowText(7).substr(0, 3), L"│ Y");
    EXPECT_EQ(buffer.RowText(9).substr(0, 3), L"│ │");
    // The icon covers the grid point at its origin in column 2; the next point stands ten columns
    // on, in column 12. Row 5 shows the same columns without the icon.
    EXPECT_EQ(buffer.RowText(10).substr(0, 13), L"│ └─────X   ·");
    EXPECT_EQ(buffer.RowText(5).substr(0, 13), L"│ ·         ·");
}

TEST(DrawingAreaTest, TooSmallForTheIconStillFramed) {
    CellBuffer buffer(6, 3);
    Painter painter(buffer, RECT{0, 0, 6, 3}, POINT{0, 0});
    PaintDrawingArea(painter, L"a-very-long-name.dwg");
    // Six columns leave room for just one letter of the name between the frame's corners.
    EXPECT_EQ(buffer.RowText(0), L"┌─ a─┐");
    EXPECT_EQ(buffer.RowText(1), L"│ ·  │");
    EXPECT_EQ(buffer.RowText(2), L"└────┘");
}

TEST(DrawingAreaTest, NoNameNoTitle) {
    CellBuffer buffer(10, 4);
    Painter painter(buffer, RECT{0, 0, 10, 4}, POINT{0, 0});
    PaintDrawingArea(painter, L"");
    EXPECT_EQ(buffer.RowText(0), L"┌────────┐");
}

} // namespace
} // namespace zorn
