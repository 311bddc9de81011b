/*
 * Checks that a line too wide for its columns loses its middle to a one-column ellipsis, while one
 * that fits stays as it is.
 */
#include "status_line.h"

#include "platform/painter.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

struct ShortenCase {
    std::wstring line;
    int columns;
    std::wstring shown;
};

class ShortenTable : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenTable, KeepsTheStartAndTheEndWithinTheColumns) {
    const ShortenCase& c = GetParam();
    const std::wstring shown = ShortenInTheMiddle(c.line, c.columns);
    EXPECT_EQ(shown, c.shown);
    // A negative column count is treated as zero, which only an empty text can meet.
    EXPECT_LE(platform::ui::TextWidth(shown), std::max(c.columns, 0));
}

// At 8 columns the ellipsis leaves seven: three for the start and four for the end. In the wide
// case six are left; the start can use only two of its three, so the end gets four.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortenTable,
    ::testing::Values(ShortenCase{L"The file a.svf cannot be written.", 40,
                                  L"The file a.svf cannot be written."}, // fits
                      ShortenCase{L"0123456789", 10, L"0123456789"},     // just fits
                      ShortenCase{L"0123456789", 9, L"0123\u20266789"},
                      ShortenCase{L"0123456789", 8, L"012\u20266789"},
                      ShortenCase{L"0123456789", 1, L"\u2026"}, ShortenCase{L"0123456789", 0, L""},
                      // A character two cells wide is never cut in half ...
                      ShortenCase{L"ab\u65E5\u672Ccdef", 7, L"ab\u2026cdef"},
                      // ... nor is a surrogate pair.
                      ShortenCase{L"a\xD83D\xDE00"
                                  L"bcdefgh",
                                  7, L"a\xD83D\xDE00\u2026fgh"}));

} // namespace
} // namespace zorn
