#include "ixut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Repeat(const std::wstring& piece, int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Thirty runs against a long name: a backtracking matcher would not come back; this one
// finishes at once, so the test needs no timer.
TEST(WildcardLimits, ThirtyStarsAgainstALongNameComplete) {
    const std::wstring pattern = Repeat(L"*A", 29) + L"*B";
    const std::wstring name(10000, L'A');
    EXPECT_FALSE(ixutWcMatchEx(name.c_str(), pattern.c_str(), true));
    EXPECT_TRUE(ixutWcMatchEx((name + L"B").c_str(), pattern.c_str(), true));
    EXPECT_FALSE(ixutWcMatchEx(std::wstring(10000, L'B').c_str(), pattern.c_str(), true));
}

struct LongCase {
    std::wstring text;
    std::wstring pattern;
    bool expected;
};

void PrintTo(const LongCase& c, std::ostream* out) {
    *out << c.text.size() << " characters, pattern of " << c.pattern.size();
}

class WildcardLongPattern : public ::testing::TestWithParam<LongCase> {};

// Patterns of more than 64 places, so that the ways through them cross word boundaries.
TEST_P(WildcardLongPattern, MatchesAcrossManyPlaces) {
    const LongCase& c = GetParam();
    EXPECT_EQ(ixutWcMatchEx(c.text.c_str(), c.pattern.c_str(), false), c.expected);
}

const std::wstring kLetters(100, L'X');
const std::wstring kSplit = std::wstring(100, L'?') + L"*" + std::wstring(100, L'#');

INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardLongPattern,
    ::testing::Values(LongCase{kLetters + std::wstring(150, L'7'), kSplit, true},
                      LongCase{kLetters + std::wstring(99, L'7'), kSplit, false},
                      LongCase{kLetters + std::wstring(100, L'7') + L"X", kSplit, false},
                      LongCase{std::wstring(400, L'Q'), std::wstring(400, L'?'), true},
                      LongCase{std::wstring(399, L'Q'), std::wstring(400, L'?'), false},
                      LongCase{std::wstring(300, L'Q'), Repeat(L"Q*", 150), true},
                      LongCase{L"Z", Repeat(L"A,", 300) + L"Z", true},
                      LongCase{L"Z", Repeat(L"~Z,", 300) + L"Z", true},
                      LongCase{L"Y", Repeat(L"A,", 300) + L"Z", false}));

TEST(WildcardLimits, MissingArgumentsMatchNothing) {
    EXPECT_FALSE(ixutWcMatchEx(nullptr, L"*", true));
    EXPECT_FALSE(ixutWcMatchEx(L"A", nullptr, true));
}

// The last pattern is kept compiled; a new pattern or case flag must not reuse it.
TEST(WildcardLimits, ChangingThePatternOrTheCaseFlagTakesEffect) {
    EXPECT_TRUE(ixutWcMatchEx(L"dim", L"DIM", true));
    EXPECT_FALSE(ixutWcMatchEx(L"dim", L"DIM", false));
    EXPECT_FALSE(ixutWcMatchEx(L"dim", L"DIX", true));
    EXPECT_TRUE(ixutWcMatchEx(L"dim", L"DIM", true));
}

} // namespace
