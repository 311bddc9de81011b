/*
 * Checks that ixdbDisToF reads a distance text into a real, or refuses it with IX_RTERROR and a
 * result of zero. A row whose expected value is set must be read and a row with nullopt must be
 * refused; one parameterised test puts each row through modes 1 to 5. Two plain tests add null
 * arguments and numbers at or beyond the range of a double.
 */
#include "ixcore.h"
#include "ixdb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ParseCase {
    const wchar_t* text;
    std::optional<double> expected;
};

// PrintToString gives the wide text in an escaped form that a narrow stream can show, so blanks
// and control characters stay visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::wstring(c.text));
}

class DistanceParse : public ::testing::TestWithParam<ParseCase> {};

// Every form is read in every mode, so each case runs in all five.
TEST_P(DistanceParse, ReadsTheTextInEveryMode) {
    const ParseCase& c = GetParam();
    for (int mode = 1; mode <= 5; ++mode) {
        // No row expects 99, so a call that leaves the result untouched fails in both branches.
        double result = 99.0;
        const int status = ixdbDisToF(c.text, mode, &result);
        if (c.expected) {
            EXPECT_EQ(status, IX_RTNORM) << "mode " << mode;
            // Allows a few units in the last place for the arithmetic of a reading; a refusal must
            // store exactly zero.
            EXPECT_DOUBLE_EQ(result, *c.expected) << "mode " << mode;
        } else {
            EXPECT_EQ(status, IX_RTERROR) << "mode " << mode;
            EXPECT_EQ(result, 0.0) << "mode " << mode;
        }
    }
}

// Either side of the decimal point may be empty, but not both sides of a number. Blanks around the
// text are skipped, including tab, line end, no-break space (00a0) and em space (2003).
INSTANTIATE_TEST_SUITE_P(Numbers, DistanceParse,
                         ::testing::Values(ParseCase{L"15", 15.0}, ParseCase{L"15.5", 15.5},
                                           ParseCase{L".5", 0.5}, ParseCase{L"5.", 5.0},
                                           ParseCase{L"-15.5", -15.5}, ParseCase{L"+2", 2.0},
                                           ParseCase{L"1.5500E+01", 15.5},
                                           ParseCase{L"1.55e1", 15.5}, ParseCase{L"2E-3", 0.002},
                                           ParseCase{L"  7  ", 7.0}, ParseCase{L"\t7\r\n", 7.0},
                                           ParseCase{L"\u00a07\u2003", 7.0}));

// A dash between whole part and fraction separates them and is no minus: 15-1/2 is 15 + 0.5. A
// leading sign covers the sum, so -15 1/2 is -(15 + 0.5) = -15.5.
INSTANTIATE_TEST_SUITE_P(Fractions, DistanceParse,
                         ::testing::Values(ParseCase{L"1/2", 0.5}, ParseCase{L"15 1/2", 15.5},
                                           ParseCase{L"15-1/2", 15.5}, ParseCase{L"-15 1/2", -15.5},
                                           ParseCase{L"1 3/16", 1.1875}, ParseCase{L"3/2", 1.5}));

// Feet count twelve and may have decimals: 1.5' is 18. The leading sign applies to feet and inches
// together, so -1'-3" is -(12 + 3) = -15, not -12 + 3.
INSTANTIATE_TEST_SUITE_P(FeetAndInches, DistanceParse,
                         ::testing::Values(ParseCase{L"1'", 12.0}, ParseCase{L"1'-3.5\"", 15.5},
                                           ParseCase{L"1'3\"", 15.0},
                                           ParseCase{L"1' 3 1/2\"", 15.5},
                                           ParseCase{L"1'-3 1/2\"", 15.5}, ParseCase{L"1.5'", 18.0},
                                           ParseCase{L"-1'-3\"", -15.0}, ParseCase{L"3.5\"", 3.5},
                                           ParseCase{L"3 1/2\"", 3.5},
                                           ParseCase{L"0'-0 1/2\"", 0.5},
                                           ParseCase{L"2'-0\"", 24.0}, ParseCase{L"1' - 3\"", 15.0},
                                           ParseCase{L"1'-3-1/2\"", 15.5}));

// The whole text has to be a distance: 12abc is refused although it starts with a number. A
// fraction cannot follow a decimal number, nor a second whole number a first. NaN and Inf, which
// ixdbRToS writes, are not read back.
INSTANTIATE_TEST_SUITE_P(
    NotDistances, DistanceParse,
    ::testing::Values(ParseCase{L"", std::nullopt}, ParseCase{L"   ", std::nullopt},
                      ParseCase{L"abc", std::nullopt}, ParseCase{L"1/0", std::nullopt},
                      ParseCase{L"1/", std::nullopt}, ParseCase{L"/2", std::nullopt},
                      ParseCase{L"1'-", std::nullopt}, ParseCase{L"1'-\"", std::nullopt},
                      ParseCase{L"15 1/2 3", std::nullopt}, ParseCase{L"1.5 1/2", std::nullopt},
                      ParseCase{L"1e", std::nullopt}, ParseCase{L"1e999", std::nullopt},
                      ParseCase{L"--1", std::nullopt}, ParseCase{L"1..2", std::nullopt},
                      ParseCase{L"1'2'", std::nullopt}, ParseCase{L"\"", std::nullopt},
                      ParseCase{L"NaN", std::nullopt}, ParseCase{L"Inf", std::nullopt},
                      ParseCase{L"1 2", std::nullopt}, ParseCase{L"1,5", std::nullopt},
                      ParseCase{L"12abc", std::nullopt}, ParseCase{L"1'-3\"x", std::nullopt},
                      ParseCase{L"- 1", std::nullopt}, ParseCase{L"1\"\"", std::nullopt}));

TEST(DistanceParseLimits, NullArgumentsAreRefused) {
    double result = 4.0;
    EXPECT_EQ(ixdbDisToF(nullptr, 2, &result), IX_RTERROR);
    // The 4.0 is overwritten: a null text still stores zero where there is a place for it.
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(ixdbDisToF(L"4", 2, nullptr), IX_RTERROR);
}

// Beyond the range of a real, in either direction, a text is refused rather than rounded.
TEST(DistanceParseLimits, LongNumbersAreReadOrRefusedByTheirValue) {
    double result = 0.0;
    // This is 1e300, under the largest double of about 1.8e308; the 1e400 below is over it.
    EXPECT_EQ(ixdbDisToF((L"1" + std::wstring(300, L'0')).c_str(), 2, &result), IX_RTNORM);
    EXPECT_DOUBLE_EQ(result, 1e300);
    EXPECT_EQ(ixdbDisToF((L"1" + std::wstring(400, L'0')).c_str(), 2, &result), IX_RTERROR);
    // The value is 1e-100001, far under the smallest positive double of about 4.9e-324. It must
    // give an error, not a zero that looks like a successful reading.
    EXPECT_EQ(ixdbDisToF((L"0." + std::wstring(100000, L'0') + L"1").c_str(), 2, &result),
              IX_RTERROR);
}

} // namespace
