// The lines of an edit control: broken at line breaks and, when it wraps, at word
// boundaries to its width; the caret's line and column on them.
#include "controls/edit_layout.h"
#include "controls/edit_lines.h"
#include "wrapping/wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ui::EditLayout;
using platform::ui::EditLines;

namespace {

// Three characters of two columns each, given by code so that the file's encoding does not matter.
const std::wstring kWide = {static_cast<wchar_t>(0x4e2d), static_cast<wchar_t>(0x6587),
                            static_cast<wchar_t>(0x5b57)};

// At 4 units to a column the stops at 14, 28 and 42 units fall on 3.5, 7 and 10.5 columns, and the
// halves are rounded up.
EditLayout TabsEvery14Units() {
    EditLayout layout;
    layout.SetExpandTabs(true);
    layout.SetTabStops({14}); // columns 4, 7, 11, 14, ...
    return layout;
}

// Each line's text; "+" after a line that wraps on to the next.
std::vector<std::wstring> Shown(const EditLines& lines) {
    std::vector<std::wstring> shown;
    for (int i = 0; i < lines.Count(); ++i) {
        const EditLines::Line& line = lines.At(i);
        shown.emplace_back(lines.TextOf(line));
        // The mark tells a line that wraps from one that ends at a line break or at the end of the
        // text.
        if (line.wrapped) {
            shown.back() += L"+";
        }
    }
    return shown;
}

TEST(EditLines, BreakAtLineBreaksAndWrapAtWordsToTheWidth) {
    struct Case {
        const char* name;
        std::wstring text;
        int width;
        std::vector<std::wstring> lines;
    };
    // Blanks at a wrap stay on the line they follow and may pass the width. In the tab case c
    // stands at column 7, the last of 8, so its tab hangs over and d starts the next line, where
    // tabs count from column 0 again. In "abcdefghij xy" the rest "ij xy" would need 5 columns, so
    // it wraps once more. Text that ends with a line break has one more, empty line.
    const Case cases[] = {
        {"BlanksHangAtTheEnd", L"one two three", 8, {L"one two +", L"three"}},
        {"ExactFit", L"one two", 7, {L"one two"}},
        {"LongWordBreaksWhereItMust", L"abcdefghij xy", 4, {L"abcd+", L"efgh+", L"ij +", L"xy"}},
        {"CrLfLfAndLoneCr", L"ab\r\ncd ef\ngh\rij", 3, {L"ab", L"cd +", L"ef", L"gh", L"ij"}},
        {"EmptyLines", L"\r\n\r\nx\r\n", 5, {L"", L"", L"x", L""}},
        {"TabsCountFromEachLinesStart", L"a\tb\tc\td\te", 8, {L"a\tb\tc\t+", L"d\te"}},
        {"TrailingBlanksDoNotWrap", L"word      ", 4, {L"word      "}},
        {"LeadingBlanksStay", L"  ab cd", 4, {L"  ab +", L"cd"}},
        {"WideCharactersTakeTwoColumns",
         kWide,
         3,
         {kWide.substr(0, 1) + L"+", kWide.substr(1, 1) + L"+", kWide.substr(2)}},
        {"NoWidthNoWrapping", L"one two three", 0, {L"one two three"}},
    };
    const EditLayout layout = TabsEvery14Units();
    for (const Case& c : cases) {
        // The third argument makes the edit multi-line; a width of 0 with it means that lines are
        // not wrapped.
        EXPECT_EQ(Shown(EditLines(c.text, layout, true, c.width)), c.lines) << c.name;
    }
}

// With the third argument false neither the line break nor the width of 2 splits the text, and the
// break stays part of the line.
TEST(EditLines, ASingleLineEditShowsItsWholeTextOnOneLine) {
    const std::wstring text = L"a\r\nb c d e";
    const EditLayout layout;
    const EditLines lines(text, layout, false, 2);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.TextOf(lines.At(0)), text);
}

TEST(EditLines, TheEndOfAWrappedLineAndTheNextStartAreOnePlaceOnTwoLines) {
    const std::wstring text = L"one two three\r\nfour";
    const EditLayout layout = TabsEvery14Units();
    // The lines start at index 0, 8 and 15: "three" ends at 13, and the line break takes 13 and
    // 14.
    const EditLines lines(text, layout, true, 8); // "one two ", "three", "four"
    struct Case {
        EditLines::Place place;
        int line;
        int column;
    };
    const Case cases[] = {
        {{0, false}, 0, 0},  {{5, false}, 0, 5},  {{8, false}, 1, 0},
        {{8, true}, 0, 8},   {{13, false}, 1, 5}, {{13, true}, 1, 5}, // a line break is no wrap
        {{15, false}, 2, 0}, {{19, false}, 2, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines.LineOf(c.place), c.line) << c.place.index << " " << c.place.endsLine;
        EXPECT_EQ(lines.ColumnOf(c.place), c.column) << c.place.index << " " << c.place.endsLine;
    }
}

TEST(EditLines, APlacePastTheEndOfAWrappedLineEndsThatLine) {
    const std::wstring text = L"one two three\r\nfour";
    const EditLayout layout = TabsEvery14Units();
    const EditLines lines(text, layout, true, 8);
    struct Case {
        int line;
        int column;
        std::size_t index;
        bool endsLine;
    };
    const Case cases[] = {
        {0, 2, 2, false},  {0, 30, 8, true},  {1, 30, 13, false},
        {2, 1, 16, false}, {7, 0, 15, false}, // held within the lines
    };
    for (const Case& c : cases) {
        // PlaceAt goes the opposite way from LineOf and ColumnOf: from a line and column to a
        // place in the text.
        const EditLines::Place place = lines.PlaceAt(c.line, c.column);
        EXPECT_EQ(place.index, c.index) << c.line << "," << c.column;
        EXPECT_EQ(place.endsLine, c.endsLine) << c.line << "," << c.column;
    }
}

// The static control's wrapping breaks at the same places but shows no blanks at a break.
TEST(WrapText, BreaksWhereAnEditWrapsWithoutTheBlanks) {
    // An edit keeps the blank as "one two "; here it is dropped, since no caret has to stand on
    // it.
    EXPECT_EQ(platform::ui::WrapText(L"one two three", 8),
              (std::vector<std::wstring>{L"one two", L"three"}));
    EXPECT_EQ(platform::ui::WrapText(L"abcdefghij xy", 4),
              (std::vector<std::wstring>{L"abcd", L"efgh", L"ij", L"xy"}));
    // With false as the last argument the width is ignored.
    EXPECT_EQ(platform::ui::WrapText(L"one two three", 8, false),
              (std::vector<std::wstring>{L"one two three"}));
}

} // namespace
