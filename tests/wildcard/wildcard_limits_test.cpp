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

// Names about as long as what a long mask needs, on both sides of the edge: a plain mask
// takes none that are shorter, a negated one takes all of them, and a character of two code
// units counts once.
TEST(WildcardLimits, ANameTooShortForALongMaskIsDecidedByItsLength) {
    const std::wstring any(100, L'?');
    const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
    const auto repeat = [](const std::wstring& piece, int count) {
        std::wstring text;
        for (int i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    const struct {
        std::wstring name;
        std::wstring pattern;
        bool expected;
    } cases[] = {
        {std::wstring(100, L'a'), any, true},
        {std::wstring(99, L'a'), any, false},
        {std::wstring(99, L'a'), L"~" + any, true},
        {std::wstring(100, L'a'), L"~" + any, false},
        {L"ab", L"a*" + any + L"*b", false},
        {L"a" + std::wstring(100, L'x') + L"b", L"a*" + any + L"*b", true},
        {L"ab", any + L",*", true},   // another alternative takes it
        {L"xb", any + L",~a?", true}, // a short negated one is asked
        {L"ab", any + L",~a?", false},
        {L"ab", L"~" + any + L",ab", true},
        {L"", any + L"," + any, false},
        {L"", L"~" + any, true},
        {repeat(pair, 50), std::wstring(50, L'?'), true},
        {repeat(pair, 50), std::wstring(51, L'?'), false},
        {repeat(pair, 50), L"~" + std::wstring(51, L'?'), true},
        {L"[aaa", L"[" + std::wstring(10000, L'a'), false},
        {L"short", L"~[" + std::wstring(10000, L'a'), true},
        {std::wstring(9999, L'a'), L"[" + std::wstring(9999, L'a'), false},
        {L"[" + std::wstring(9999, L'a'), L"[" + std::wstring(9999, L'a'), true},
        {L"a", std::wstring(5000, L'[') + L"a]", true}, // one set of "[" and "a"
        {L"aa", std::wstring(5000, L'[') + L"a]", false},
        {std::wstring(5000, L'['), std::wstring(5000, L'['), true}, // none closes
        {std::wstring(4999, L'['), std::wstring(5000, L'['), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ixutWcMatchEx(c.name.c_str(), c.pattern.c_str(), false), c.expected)
            << c.name.size() << " units against a mask of " << c.pattern.size() << " beginning "
            << std::string(c.pattern.begin(),
                           c.pattern.begin() + std::min<std::size_t>(8, c.pattern.size()));
    }
}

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
