/*
 * Checks a record of what the screen shows, which lets a row update write just the cells that
 * differ. The fixture gives each test a mirror of 6 columns and 2 rows, and its helper turns an
 * update into a list of writes. Tests about changes fill a row first and then update it again,
 * because after a reset nothing counts as shown and the whole row is written.
 */
#include "screen_mirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

using ui::Cell;

struct Write {
    int x;
    char32_t ch;
    int width;
    bool operator==(const Write&) const = default;
};

// Makes one cell for each code point, wide ones included, so the text needs a filler after a wide
// character for the cell it covers.
std::vector<Cell> Row(const std::u32string& text) {
    std::vector<Cell> row;
    for (char32_t ch : text) {
        Cell cell;
        cell.ch = ch;
        row.push_back(cell);
    }
    return row;
}

class ScreenMirrorTest : public ::testing::Test {
protected:
    void SetUp() override { mirror.Reset(6, 2); }

    std::vector<Write> Update(const std::vector<Cell>& row, int y = 0) {
        std::vector<Write> writes;
        const int columns = mirror.UpdateRow(y, row, [&](int x, const Cell& cell, int width) {
            writes.push_back({x, cell.ch, width});
        });
        int total = 0;
        for (const Write& w : writes) {
            total += w.width;
        }
        // A wide character counts as two, so the returned number is the columns covered and not
        // the calls made.
        EXPECT_EQ(columns, total);
        return writes;
    }

    ScreenMirror mirror;
};

TEST_F(ScreenMirrorTest, FirstUpdateWritesEveryCellPaddedWithBlanks) {
    const std::vector<Write> expected = {{0, U'a', 1}, {1, U'b', 1}, {2, U' ', 1},
                                         {3, U' ', 1}, {4, U' ', 1}, {5, U' ', 1}};
    EXPECT_EQ(Update(Row(U"ab")), expected);
}

TEST_F(ScreenMirrorTest, UnchangedRowWritesNothing) {
    Update(Row(U"abcdef"));
    EXPECT_TRUE(Update(Row(U"abcdef")).empty());
}

TEST_F(ScreenMirrorTest, OnlyDifferingCellsAreWritten) {
    Update(Row(U"abcdef"));
    const std::vector<Write> expected = {{1, U'X', 1}, {4, U'Y', 1}};
    EXPECT_EQ(Update(Row(U"aXcdYf")), expected);
}

TEST_F(ScreenMirrorTest, AttributeOrColourChangeIsAChange) {
    Update(Row(U"abcdef"));
    std::vector<Cell> row = Row(U"abcdef");
    row[2].attrs = ui::kAttrReverse;
    row[3].bg = ui::Colour::Blue;
    const std::vector<Write> expected = {{2, U'c', 1}, {3, U'd', 1}};
    EXPECT_EQ(Update(row), expected);
}

TEST_F(ScreenMirrorTest, RowsAreKeptApart) {
    Update(Row(U"abcdef"), 0);
    Update(Row(U"abcdef"), 1);
    const std::vector<Write> expected = {{0, U'z', 1}};
    EXPECT_EQ(Update(Row(U"zbcdef"), 1), expected);
    EXPECT_TRUE(Update(Row(U"abcdef"), 0).empty());
}

TEST_F(ScreenMirrorTest, WideCharacterCoversTheNextCellWhateverItHolds) {
    // The x sits in cell 2, which the wide character at 1 covers, so the row shows as a, the wide
    // character, y, z and w.
    EXPECT_EQ(Update(Row(U"a中xyzw")).at(1), (Write{1, U'中', 2}));
    // The covered cell's own content is not shown, so changing it changes nothing.
    EXPECT_TRUE(Update(Row(U"a中qyzw")).empty());
}

TEST_F(ScreenMirrorTest, ReplacingAWideCharacterWritesBothHalves) {
    Update(Row(U"a中xyzw"));
    // Cell 2 showed the right half of the old character, so it needs its own write along with cell
    // 1. The cells from 3 on are unchanged.
    const std::vector<Write> expected = {{1, U'b', 1}, {2, U'c', 1}};
    EXPECT_EQ(Update(Row(U"abcyzw")), expected);
}

TEST_F(ScreenMirrorTest, ChangeUnderTheRightHalfRewritesTheWideCharacter) {
    Update(Row(U"abcdef"));
    // A wide character now starting at 2 changes cells 2 and 3; it is written once.
    const std::vector<Write> expected = {{2, U'中', 2}};
    EXPECT_EQ(Update(Row(U"ab中_ef")), expected);
}

TEST_F(ScreenMirrorTest, WideCharacterAtTheLastColumnShowsAsBlank) {
    // The character would need columns 5 and 6, and 5 is the last.
    EXPECT_EQ(Update(Row(U"abcde中")).back(), (Write{5, U' ', 1}));
}

TEST_F(ScreenMirrorTest, UnprintableCharactersShowAsReplacement) {
    // The row holds a control character, a lone surrogate and a combining mark. The second update
    // proves that all three are remembered as replacements: a row spelled with U+FFFD in their
    // places differs nowhere.
    EXPECT_EQ(Update(Row(std::u32string(U"a\u0007") + U'\xD800' + U"\u0301")).at(1).ch, U'\uFFFD');
    EXPECT_TRUE(Update(Row(std::u32string(U"a\uFFFD\uFFFD\uFFFD"))).empty());
}

TEST_F(ScreenMirrorTest, ResetForgetsWhatIsShown) {
    Update(Row(U"abcdef"));
    mirror.Reset(4, 1);
    // The same text is written again although nothing in it changed, and it is cut to the four
    // columns of the new size.
    EXPECT_EQ(Update(Row(U"abcdef")).size(), 4u);
}

TEST_F(ScreenMirrorTest, RowOutsideTheScreenIsIgnored) {
    // Rows run from 0 to 1, so 2 is the first one past the end. The helper also requires a column
    // count of zero here.
    EXPECT_TRUE(Update(Row(U"abc"), 2).empty());
    EXPECT_TRUE(Update(Row(U"abc"), -1).empty());
}

} // namespace
} // namespace platform::terminal
