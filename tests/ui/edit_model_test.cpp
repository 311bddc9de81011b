// The edit control's text, caret and selection.
#include "controls/edit_layout.h"
#include "controls/edit_model.h"

#include <gtest/gtest.h>

using platform::ui::EditModel;

namespace {

EditModel With(const std::wstring& text) {
    EditModel m;
    m.SetText(text);
    return m;
}

TEST(EditModel, SetSelectionFollowsThePlatformsRules) {
    struct Case {
        long start, end;
        std::size_t selStart, selEnd, caret;
    };
    // The text has 5 characters, so an end of -1 or 99 becomes 5. For 3, 1 the selection is put in
    // order as 1 to 3 while the caret stays at 1, so the caret shows which way the selection was
    // made.
    const Case cases[] = {
        {0, -1, 0, 5, 5},                  // everything
        {1, 3, 1, 3, 3},  {3, 1, 1, 3, 1}, // the caret goes to the second value
        {2, 99, 2, 5, 5},                  // clamped to the text
        {-1, 0, 0, 0, 0},                  // no selection
    };
    for (const Case& c : cases) {
        EditModel m = With(L"hello");
        m.SetSelection(c.start, c.end);
        EXPECT_EQ(m.selectionStart(), c.selStart) << c.start << "," << c.end;
        EXPECT_EQ(m.selectionEnd(), c.selEnd) << c.start << "," << c.end;
        EXPECT_EQ(m.caret(), c.caret) << c.start << "," << c.end;
    }
}

TEST(EditModel, TypingReplacesTheSelection) {
    EditModel m = With(L"old value");
    m.SetSelection(0, -1);
    // The second argument is the most characters the text may hold, far from reached here.
    EXPECT_TRUE(m.Replace(L"1", 100));
    EXPECT_EQ(m.text(), L"1");
    EXPECT_EQ(m.caret(), 1u);
}

TEST(EditModel, TheLimitCutsWhatIsTyped) {
    EditModel m = With(L"abc");
    m.MoveTo(3, false);
    // Three characters are there and the limit is 5, so just "de" goes in. Replace still returns
    // true because the text changed.
    EXPECT_TRUE(m.Replace(L"defgh", 5));
    EXPECT_EQ(m.text(), L"abcde");
    // The text is full and nothing is selected that could make room, so nothing changes and the
    // answer is false.
    EXPECT_FALSE(m.Replace(L"x", 5));
}

TEST(EditModel, SurrogatePairsMoveAndDeleteAsOneCharacter) {
    // The pair is two text units, so in "a", pair, "b" it lies between index 1 and index 3, and a
    // move must step from one to the other.
    const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
    EditModel m = With(L"a" + pair + L"b");
    m.MoveTo(1, false);
    m.MoveRight(false);
    EXPECT_EQ(m.caret(), 3u);
    m.MoveLeft(false);
    EXPECT_EQ(m.caret(), 1u);
    m.MoveTo(3, false);
    // Deleting back from 3 takes both units; taking one would leave half a character in the text.
    EXPECT_TRUE(m.DeleteBackward());
    EXPECT_EQ(m.text(), L"ab");
    m.SetSelection(2, 2); // the middle of a pair is never a place
    EXPECT_EQ(m.caret(), 2u);
}

TEST(EditModel, ShiftMovesExtendAndPlainMovesCollapse) {
    EditModel m = With(L"abcdef");
    m.MoveTo(2, false);
    // Each move with true leaves the other end of the selection at 2, so two moves select 2 to 4.
    m.MoveRight(true);
    m.MoveRight(true);
    EXPECT_EQ(m.selectionStart(), 2u);
    EXPECT_EQ(m.selectionEnd(), 4u);
    // With a selection, a plain move left goes to its left edge, 2, and not one step on from the
    // caret.
    m.MoveLeft(false);
    EXPECT_FALSE(m.HasSelection());
    EXPECT_EQ(m.caret(), 2u);
    m.MoveTo(6, true);
    EXPECT_EQ(m.selectionEnd(), 6u);
    // A selection is deleted as a whole, here 2 to 6, rather than the one character after the
    // caret.
    EXPECT_TRUE(m.DeleteForward());
    EXPECT_EQ(m.text(), L"ab");
}

TEST(EditModel, ACrLfIsOneStepAndAnyChangeDropsTheLineEndPlace) {
    EditModel m = With(L"first\r\nsecond");
    // The line break takes 5 and 6, so "second" starts at 7. A step across it goes between 5 and 7
    // and never stops between its two characters.
    m.MoveTo(7, false);
    m.MoveLeft(false);
    EXPECT_EQ(m.caret(), 5u);
    m.MoveRight(false);
    EXPECT_EQ(m.caret(), 7u);
    // The third argument says that the caret stands at the end of the line before, not at the
    // start of the next, where both share one index.
    m.MoveTo(7, false, true);
    EXPECT_TRUE(m.CaretEndsLine());
    EXPECT_TRUE(m.DeleteBackward());
    EXPECT_EQ(m.text(), L"firstsecond");
    // After a change of text the lines may wrap elsewhere, so an old line end would no longer mean
    // anything.
    EXPECT_FALSE(m.CaretEndsLine());
    // The flag is set once more, so that the next check shows SetSelection clearing it.
    m.MoveTo(3, false, true);
    m.SetSelection(0, 2);
    EXPECT_FALSE(m.CaretEndsLine());
}

} // namespace

namespace {

TEST(EditLayout, TabStopsInDialogUnitsBecomeColumns) {
    platform::ui::EditLayout layout;
    layout.SetExpandTabs(true);
    struct Case {
        std::vector<int> stops;
        std::vector<int> expected; // the stops after columns 0, 4, 7 ...
    };
    // For 8 and 40 the stops are at columns 2 and 10. The last interval of 32 units then repeats
    // as 8 columns, giving 18 and 26.
    const Case cases[] = {
        {{14}, {4, 7, 11, 14}},     // every 14 units: 3.5 columns, rounded
        {{}, {8, 16, 24, 32}},      // the default: every 32 units
        {{8, 40}, {2, 10, 18, 26}}, // a list, then its last interval again
    };
    for (const Case& c : cases) {
        // The same layout is used for each case, so a new list must replace the old one
        // completely, also when it is empty.
        layout.SetTabStops(c.stops);
        int column = 0;
        for (int expected : c.expected) {
            column = layout.NextTabStop(column);
            EXPECT_EQ(column, expected);
        }
    }
    layout.SetTabStops({14});
    // The a takes column 0 and the tab runs from column 1 to the stop at 4, where b stands. Column
    // 3 therefore still belongs to the tab, at index 1.
    EXPECT_EQ(layout.ColumnOf(L"a\tb", 2), 4);
    EXPECT_EQ(layout.IndexAt(L"a\tb", 3), 1u); // inside the tab's blanks
    EXPECT_EQ(layout.IndexAt(L"a\tb", 4), 2u);
}

// The stop after `column`, found one interval at a time: what the layout must give far out
// on a line too, where stepping would take time in the line's length.
int SteppedTabStop(const std::vector<int>& stops, int column) {
    // Rounds to the nearest column, halves up: 14 units give 4, 28 give 7 and 42 give 11.
    const auto columns = [](int units) { return (units + 2) / 4; };
    for (int stop : stops) {
        if (columns(stop) > column) {
            return columns(stop);
        }
    }
    // A list with one stop repeats that stop's own distance. The list must not be empty, and the
    // interval must be above zero, or the loop below would not end.
    const int interval = stops.size() > 1 ? stops.back() - stops[stops.size() - 2] : stops.back();
    int stop = stops.back();
    while (columns(stop) <= column) {
        // The step is added in units and rounded afterwards, so rounding errors do not add up: 14
        // units give 4, 7, 11 and not 4, 8, 12. With a stop at each unit several fall on one
        // column, and the loop passes over those not beyond the given one.
        stop += interval;
    }
    return columns(stop);
}

TEST(EditLayout, TabStopsFarOutOnALineAreThoseOfTheRepeatedInterval) {
    platform::ui::EditLayout layout;
    const std::vector<std::vector<int>> lists = {{14},    {32},      {1},         {3},
                                                 {8, 40}, {1, 2, 3}, {5, 6, 100}, {7, 9, 22, 23}};
    // The lists include stops closer than a column, uneven ones, and a last interval much longer
    // than those before it, such as 94 units in 5, 6, 100.
    for (const auto& stops : lists) {
        layout.SetTabStops(stops);
        for (int column : {0, 1, 2, 3, 5, 8, 9, 24, 25, 26, 99, 100, 1001, 123457, 1600000}) {
            EXPECT_EQ(layout.NextTabStop(column), SteppedTabStop(stops, column))
                << "stops from " << stops.front() << " (" << stops.size() << "), column " << column;
        }
    }
}

TEST(EditLayout, DoubleWidthCharactersTakeTwoColumns) {
    platform::ui::EditLayout layout;
    const std::wstring text = {L'a', static_cast<wchar_t>(0x4e2d), L'b'};
    // The wide character covers columns 1 and 2, so b is at 3, and column 2, its second half,
    // leads back to index 1.
    EXPECT_EQ(layout.ColumnOf(text, 2), 3);
    EXPECT_EQ(layout.IndexAt(text, 2), 1u);
}

} // namespace
