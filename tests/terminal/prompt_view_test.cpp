/*
 * Checks which part of a prompt line shows when the line is wider than its columns. Each case
 * expects the first unit shown and the column where the caret lands.
 */
#include "prompt_view.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

struct ViewCase {
    std::wstring line;
    std::size_t caret;
    int columns;
    std::size_t firstUnit;
    int caretColumn;
};

class PromptViewTable : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PromptViewTable, CaretAlwaysShows) {
    const ViewCase& c = GetParam();
    const PromptView view = ViewOfPrompt(c.line, c.caret, c.columns);
    EXPECT_EQ(view.firstUnit, c.firstUnit);
    EXPECT_EQ(view.caretColumn, c.caretColumn);
}

// With 20 columns the last is 19, so a caret at 20 pushes one unit out. Four wide characters put
// the caret at 8; dropping two leaves it at 4, the last of five columns. A caret of 99 counts as
// the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptViewTable,
    ::testing::Values(ViewCase{L"Command: ab", 11, 20, 0, 11},          // fits
                      ViewCase{L"Command: abcdefghijk", 20, 20, 1, 19}, // one too many
                      ViewCase{L"Command: abcdefghijk", 3, 20, 0, 3},   // caret to the left
                      ViewCase{L"abcdef", 6, 1, 6, 0},
                      ViewCase{L"中文中文", 4, 5, 2, 4}, // whole wide characters go
                      ViewCase{L"a\xD834\xDD1E"
                               L"bc",
                               5, 3, 3, 2}, // and whole pairs
                      ViewCase{L"abc", 99, 10, 0, 3}));

} // namespace
} // namespace zorn
