// The cell buffer remembers which rows really changed since the display took it.
#include "platform/display.h"

#include <gtest/gtest.h>

using platform::ui::Cell;
using platform::ui::CellBuffer;

namespace {

TEST(CellBuffer, OnlyRealChangesMarkARow) {
    CellBuffer buffer(10, 3);
    // MarkPresented sets the state that RowChanged answers against, so the checks below see just
    // the Puts that follow it.
    buffer.MarkPresented();
    buffer.Put(0, 1, Cell{U' '}); // the same as before
    EXPECT_FALSE(buffer.RowChanged(1));
    buffer.Put(2, 1, Cell{U'x'});
    EXPECT_TRUE(buffer.RowChanged(1));
    EXPECT_FALSE(buffer.RowChanged(0));
    buffer.MarkPresented();
    EXPECT_FALSE(buffer.RowChanged(1));
    // Rows before the first and after the last answer false, so a caller may ask about them.
    EXPECT_FALSE(buffer.RowChanged(-1));
    EXPECT_FALSE(buffer.RowChanged(3));
}

TEST(CellBuffer, OutsidePositionsAreIgnored) {
    CellBuffer buffer(4, 2);
    buffer.MarkPresented();
    // Each position lies one step past one edge of the 4 x 2 buffer: x of -1 and 4, y of -1 and 2.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 2}}) {
        buffer.Put(x, y, Cell{U'x'});
    }
    EXPECT_FALSE(buffer.RowChanged(0));
    EXPECT_FALSE(buffer.RowChanged(1));
    EXPECT_EQ(buffer.At(9, 9).ch, U' ');
}

TEST(CellBuffer, RowTextJoinsPairsAndSkipsCoveredHalves) {
    CellBuffer buffer(6, 1);
    buffer.Put(0, 0, Cell{U'a'});
    buffer.Put(1, 0, Cell{U'\u4e2d'}); // double width: covers column 2
    // The '?' goes to the column that the wide character at column 1 already covers, so RowText
    // must leave it out.
    buffer.Put(2, 0, Cell{U'?'});
    buffer.Put(3, 0, Cell{U'\U0001F600'});
    const std::wstring row = buffer.RowText(0);
    // U+1F600 is one cell but two text units, D83D and DE00, so the row's text starts with four
    // units for three characters.
    const std::wstring expected = {L'a', static_cast<wchar_t>(0x4e2d), static_cast<wchar_t>(0xD83D),
                                   static_cast<wchar_t>(0xDE00)};
    EXPECT_EQ(row.substr(0, 4), expected);
}

TEST(CellBuffer, ResizeStartsBlankAndChanged) {
    CellBuffer buffer(3, 1);
    buffer.Put(0, 0, Cell{U'x'});
    buffer.MarkPresented();
    buffer.Resize(5, 2);
    EXPECT_EQ(buffer.width(), 5);
    EXPECT_EQ(buffer.At(0, 0).ch, U' ');
    // Row 1 did not exist before the resize and nothing was put in it, yet it has to be drawn.
    EXPECT_TRUE(buffer.RowChanged(1));
}

} // namespace
