/*
 * Checks the UTF-16 helpers: splitting and joining surrogate pairs, classifying values, decoding a
 * string character by character and finding character boundaries. The first test compares every
 * pair with ICU; the others use tables of edge values and broken sequences. Decoding and boundary
 * search must agree that a pair is one step and a lone half is a step too.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>
#include <unicode/utf16.h>

#include <string>
#include <vector>

namespace {

// ICU's own macros are the reference for every character beyond U+FFFF.
TEST(Utf16, EverySupplementaryCharacterIsAPairBothWays) {
    for (char32_t ch = 0x10000; ch <= 0x10FFFF; ++ch) {
        const auto high = static_cast<wchar_t>(U16_LEAD(ch));
        const auto low = static_cast<wchar_t>(U16_TRAIL(ch));
        std::wstring text;
        platform::AppendCharacter(text, ch);
        std::size_t index = 0;
        const char32_t decoded = platform::DecodeNext(text, index);
        // An index of 2 shows that decoding consumed both units. The assertion stops at the first
        // wrong character instead of reporting up to a million.
        const bool right = platform::HighSurrogateOf(ch) == high &&
                           platform::LowSurrogateOf(ch) == low && text == std::wstring{high, low} &&
                           platform::IsHighSurrogate(high) && platform::IsLowSurrogate(low) &&
                           platform::JoinSurrogates(high, low) == ch && decoded == ch && index == 2;
        ASSERT_TRUE(right) << std::hex << "U+" << static_cast<unsigned>(ch);
    }
}

TEST(Utf16, UnitsAndCodePointsAtTheEdgesOfTheRanges) {
    struct Case {
        char32_t value;
        bool high, low, scalar, supplementary;
    };
    // Each range is tested at its first and last value and at the neighbours outside. 0x110000,
    // one past the last code point, is neither scalar nor supplementary.
    const Case cases[] = {
        {0xD7FF, false, false, true, false},  {0xD800, true, false, false, false},
        {0xDBFF, true, false, false, false},  {0xDC00, false, true, false, false},
        {0xDFFF, false, true, false, false},  {0xE000, false, false, true, false},
        {0xFFFF, false, false, true, false},  {0x10000, false, false, true, true},
        {0x10FFFF, false, false, true, true}, {0x110000, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.value));
        EXPECT_EQ(platform::IsHighSurrogate(c.value), c.high);
        EXPECT_EQ(platform::IsLowSurrogate(c.value), c.low);
        EXPECT_EQ(platform::IsSurrogate(c.value), c.high || c.low);
        EXPECT_EQ(platform::IsScalarValue(c.value), c.scalar);
        EXPECT_EQ(platform::IsSupplementary(c.value), c.supplementary);
    }
}

// Decoding walks whole characters; a half without its partner is a character of its own.
TEST(Utf16, DecodingTakesPairsWholeAndLoneHalvesAlone) {
    struct Case {
        std::wstring text;
        std::vector<char32_t> characters;
    };
    const Case cases[] = {
        {L"ab", {U'a', U'b'}},
        {{0xD83D, 0xDE00, L'x'}, {0x1F600, U'x'}},
        {{L'x', 0xD83D}, {U'x', 0xD83D}},
        {{0xD83D, L'x'}, {0xD83D, U'x'}},
        {{0xDE00, 0xD83D}, {0xDE00, 0xD83D}},
        {{0xD83D, 0xD83D, 0xDE00}, {0xD83D, 0x1F600}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        // DecodeNext moves i by one or two units, and the loop ends only because it does. In the
        // last case the first 0xD83D is followed by another high half and stands alone; the second
        // joins 0xDE00 to 0x1F600.
        for (std::size_t i = 0; i < c.text.size();) {
            decoded.push_back(platform::DecodeNext(c.text, i));
        }
        EXPECT_EQ(decoded, c.characters) << c.text.size();
    }
}

TEST(Utf16, BoundariesNeverFallBetweenTheHalvesOfAPair) {
    // a, pair, lone low, lone high, b
    const std::wstring text{L'a', 0xD83D, 0xDE00, 0xDE00, 0xD83D, L'b'};
    // Entry i is the answer for index i. Index 2 lies inside the pair: forward gives 3, its end,
    // and backward gives 1, its start.
    const std::vector<std::size_t> forward = {1, 3, 3, 4, 5, 6, 6, 6};
    const std::vector<std::size_t> backward = {0, 0, 1, 1, 3, 4, 5, 5};
    // Runs to one past the end, 7, where forward stays at 6 and backward gives 5, as from the end
    // itself.
    for (std::size_t i = 0; i <= text.size() + 1; ++i) {
        EXPECT_EQ(platform::NextBoundary(text, i), forward[i]) << i;
        EXPECT_EQ(platform::PreviousBoundary(text, i), backward[i]) << i;
    }
}

} // namespace
