/*
 * Pins down the pattern language of ixutWcMatchEx with tables of text and pattern, roughly one
 * construct to a table. The first suite asks with exact case and compares the answer with the
 * row's own. The second asks twice per row, ignoring case and then not, and needs a match only the
 * first time. A single test at the end covers negation, where ignoring case takes a match away.
 */
#include "ixut.h"

#include <gtest/gtest.h>

namespace {

// Bare pointers suffice because the rows hold literals. GoogleTest keeps the rows until the tests
// run, when the buffer of a temporary std::wstring would be gone.
struct MatchCase {
    const wchar_t* text;
    const wchar_t* pattern;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Neither pointer may be null, as each is made into a std::wstring.
void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::wstring(c.text)) << " "
         << testing::PrintToString(std::wstring(c.pattern));
}

// Exact case.
class WildcardMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatch, MatchesAsTheLanguageSays) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(ixutWcMatchEx(c.text, c.pattern, false), c.expected);
}

// A pattern must cover the whole text, so DIMSCAL and DIMSCALE refuse each other in both
// directions.
INSTANTIATE_TEST_SUITE_P(Literals, WildcardMatch,
                         ::testing::Values(MatchCase{L"DIMSCALE", L"DIMSCALE", true},
                                           MatchCase{L"DIMSCALE", L"DIMSCAL", false},
                                           MatchCase{L"DIMSCAL", L"DIMSCALE", false},
                                           MatchCase{L"dimscale", L"DIMSCALE", false},
                                           MatchCase{L"", L"", true}, MatchCase{L"A", L"", false}));

// # takes a digit, @ a letter, the dot a character that is neither, and ? any one character. The
// literals are broken before B because a hex escape swallows the hex digits that follow it, and B
// is one. D835 DC9C is the pair for U+1D49C, a letter, so @ takes it; D835 without its second half
// still counts as one character, which the dot takes.
INSTANTIATE_TEST_SUITE_P(
    SingleCharacters, WildcardMatch,
    ::testing::Values(MatchCase{L"A1", L"A#", true}, MatchCase{L"AB", L"A#", false},
                      MatchCase{L"1A", L"#@", true}, MatchCase{L"11", L"#@", false},
                      MatchCase{L"A-", L"A.", true}, MatchCase{L"A_", L"A.", true},
                      MatchCase{L"AB", L"A.", false}, MatchCase{L"A7", L"A.", false},
                      MatchCase{L"AX", L"A?", true}, MatchCase{L"A", L"A?", false},
                      MatchCase{L"AXY", L"A?", false}, MatchCase{L"\u00c9T\u00c9", L"@@@", true},
                      // Characters beyond U+FFFF: one character of two code units.
                      MatchCase{L"A\xD83D\xDE00"
                                L"B",
                                L"A?B", true},
                      MatchCase{L"A\xD83D\xDE00"
                                L"B",
                                L"A.B", true},
                      MatchCase{L"A\xD835\xDC9C"
                                L"B",
                                L"A@B", true},
                      MatchCase{L"A\xD835\xDC9C"
                                L"B",
                                L"A\xD835\xDC9C"
                                L"B",
                                true},
                      MatchCase{L"A\xD835"
                                L"B",
                                L"A.B", true}));

// A star may take nothing, so DIM* accepts DIM. ABCABD needs a second try: after the first AB, ?
// takes C and leaves ABD over, so the star has to stretch to ABC.
INSTANTIATE_TEST_SUITE_P(
    Runs, WildcardMatch,
    ::testing::Values(MatchCase{L"DIMSCALE", L"DIM*", true}, MatchCase{L"DIM", L"DIM*", true},
                      MatchCase{L"DI", L"DIM*", false}, MatchCase{L"SNAPMODE", L"*MODE", true},
                      MatchCase{L"MODES", L"*MODE", false},
                      MatchCase{L"OSNAPCOORD", L"?SNAP*", true},
                      MatchCase{L"SNAPMODE", L"?SNAP*", false}, MatchCase{L"ABCABD", L"*AB?", true},
                      MatchCase{L"ABCAB", L"*A*B*C", false}, MatchCase{L"AXBXC", L"*A*B*C", true},
                      MatchCase{L"", L"*", true}, MatchCase{L"ANY", L"***", true},
                      MatchCase{L"AB", L"A**B", true}));

// [0-37-9] is two ranges, 0 to 3 and 7 to 9, which leaves 5 out. A character's place decides its
// meaning: ] right after the bracket, - at either end and ~ anywhere but first are plain members.
// A comma inside a set does not split the pattern, and the reversed range D-A does not take B.
INSTANTIATE_TEST_SUITE_P(
    Sets, WildcardMatch,
    ::testing::Values(MatchCase{L"CLAYER", L"[A-D]*", true}, MatchCase{L"ELEV", L"[A-D]*", false},
                      MatchCase{L"X", L"[XYZ]", true}, MatchCase{L"W", L"[XYZ]", false},
                      MatchCase{L"W", L"[~XYZ]", true}, MatchCase{L"X", L"[~XYZ]", false},
                      MatchCase{L"5", L"[0-37-9]", false}, MatchCase{L"8", L"[0-37-9]", true},
                      MatchCase{L"]", L"[]]", true}, MatchCase{L"-", L"[A-]", true},
                      MatchCase{L"-", L"[-A]", true}, MatchCase{L"B", L"[D-A]", false},
                      MatchCase{L",", L"[,]", true}, MatchCase{L"~", L"[A~]", true},
                      MatchCase{L"]", L"[`]]", true}, MatchCase{L"a", L"[A-Z]", false}));

// A leading ~ negates its own alternative only: DIMTXT fails ~DIM* but is taken by DIMT* after the
// comma. Alone, ~ negates the empty pattern, so it takes X and refuses the empty text.
INSTANTIATE_TEST_SUITE_P(AlternativesAndNegation, WildcardMatch,
                         ::testing::Values(MatchCase{L"UCSXDIR", L"UCS*,DIM*", true},
                                           MatchCase{L"DIMTXT", L"UCS*,DIM*", true},
                                           MatchCase{L"ORTHOMODE", L"UCS*,DIM*", false},
                                           MatchCase{L"ORTHOMODE", L"~DIM*", true},
                                           MatchCase{L"DIMTXT", L"~DIM*", false},
                                           MatchCase{L"DIMTXT", L"~DIM*,DIMT*", true},
                                           MatchCase{L"A~B", L"A~B", true},
                                           MatchCase{L"X", L"~", true},
                                           MatchCase{L"", L"~", false}));

// A backquote makes the next character plain, so A`,B is one alternative and does not take A. With
// nothing after it, the backquote stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Quoting, WildcardMatch,
    ::testing::Values(MatchCase{L"A*", L"A`*", true}, MatchCase{L"AB", L"A`*", false},
                      MatchCase{L"A,B", L"A`,B", true}, MatchCase{L"A", L"A`,B", false},
                      MatchCase{L"~A", L"`~A", true}, MatchCase{L"#", L"`#", true},
                      MatchCase{L"1", L"`#", false}, MatchCase{L"A`", L"A`", true},
                      MatchCase{L"[A", L"`[A", true}));

// Malformed patterns read as documented.
INSTANTIATE_TEST_SUITE_P(
    Malformed, WildcardMatch,
    ::testing::Values(MatchCase{L"[AB", L"[AB", true}, MatchCase{L"A", L"[AB", false},
                      MatchCase{L"[A,B", L"[A,B", false}, MatchCase{L"B", L"[A,B", true},
                      MatchCase{L"A", L"A,", true}, MatchCase{L"", L"A,", true},
                      MatchCase{L"B", L",,B", true}, MatchCase{L"[]", L"[]", true},
                      MatchCase{L"[", L"[`", false}, MatchCase{L"[`", L"[`", true}));

struct CaseBlindCase {
    const wchar_t* text;
    const wchar_t* pattern;
};

void PrintTo(const CaseBlindCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::wstring(c.text)) << " "
         << testing::PrintToString(std::wstring(c.pattern));
}

class WildcardIgnoreCase : public ::testing::TestWithParam<CaseBlindCase> {};

// The exact-case call proves that the flag made the match, so a row whose text matches without it
// fails here.
TEST_P(WildcardIgnoreCase, MatchesOnlyWhenCaseIsIgnored) {
    const CaseBlindCase& c = GetParam();
    EXPECT_TRUE(ixutWcMatchEx(c.text, c.pattern, true));
    EXPECT_FALSE(ixutWcMatchEx(c.text, c.pattern, false));
}

INSTANTIATE_TEST_SUITE_P(Constructs, WildcardIgnoreCase,
                         ::testing::Values(CaseBlindCase{L"dimscale", L"DIM*"},
                                           CaseBlindCase{L"SnapMode", L"*MODE"},
                                           CaseBlindCase{L"clayer", L"[A-D]*"},
                                           CaseBlindCase{L"X", L"[a-z]"},
                                           CaseBlindCase{L"ucsxdir", L"ORTHO*,UCS*"},
                                           CaseBlindCase{L"\u00e9t\u00e9", L"\u00c9T\u00c9"},
                                           CaseBlindCase{L"a*", L"A`*"}));

// Case is ignored before the result is turned: dim* then takes DIMTXT, so ~dim* refuses it. These
// answers are the reverse of what the suite above demands, hence a test apart.
TEST(WildcardIgnoreCaseNegation, NegationTurnsTheCaseBlindResult) {
    EXPECT_FALSE(ixutWcMatchEx(L"DIMTXT", L"~dim*", true));
    EXPECT_TRUE(ixutWcMatchEx(L"DIMTXT", L"~dim*", false));
}

} // namespace
