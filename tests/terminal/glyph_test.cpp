/*
 * Checks, from a table, which characters are shown as they are and which are replaced by U+FFFD.
 */
#include "glyph.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

struct GlyphCase {
    char32_t ch;
    char32_t shown;
};

class GlyphTable : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphTable, ShownCharacter) {
    const GlyphCase& c = GetParam();
    EXPECT_EQ(PrintableCharacter(c.ch), c.shown);
}

constexpr char32_t kReplacement = U'\uFFFD';

// Wide characters and those beyond U+FFFF pass unchanged. Replaced are control characters (0x7,
// 0x7F, 0x9B), a combining accent (0x301), a lone surrogate (0xDC00) and 0x110000, one past the
// last code point.
INSTANTIATE_TEST_SUITE_P(
    Table, GlyphTable,
    ::testing::Values(GlyphCase{U'a', U'a'}, GlyphCase{U'é', U'é'}, GlyphCase{U'─', U'─'},
                      GlyphCase{U'中', U'中'}, GlyphCase{U'Ｗ', U'Ｗ'}, GlyphCase{U'𝄞', U'𝄞'},
                      GlyphCase{0x7, kReplacement}, GlyphCase{0x7F, kReplacement},
                      GlyphCase{0x9B, kReplacement}, GlyphCase{0x301, kReplacement},
                      GlyphCase{0xDC00, kReplacement}, GlyphCase{0x110000, kReplacement}));

} // namespace
} // namespace platform::terminal
