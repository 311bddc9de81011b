/*
 * Checks the text that ixdbRToS writes for a real. Each row of a table gives a value, a mode, a
 * precision and the expected text, and one parameterised test formats the row through the helper
 * RToS, which also checks the returned status. The tests at the end pass -1 as mode or precision,
 * so the result depends on LUNITS and LUPREC. These come from the in-memory table that
 * HostVariables installs before each test, so a test fills the table first and formats afterwards.
 */
#include "host_variables.h"

#include "ixcore.h"
#include "ixdb.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    double value;
    int mode;
    int precision;
    const wchar_t* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it instead of its
// raw bytes, so it has to stay in the namespace of FormatCase.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " mode " << c.mode << " precision " << c.precision;
}

std::wstring RToS(double value, int mode, int precision) {
    // The size passed on counts wide characters, not bytes. EXPECT_EQ is used because a fatal
    // ASSERT needs a function that returns void.
    wchar_t buffer[256];
    EXPECT_EQ(ixdbRToS(value, mode, precision, buffer, 256), IX_RTNORM);
    return buffer;
}

class DistanceFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DistanceFormat, WritesTheModesForm) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(RToS(c.value, c.mode, c.precision), c.expected)
        << c.value << " mode " << c.mode << " precision " << c.precision;
}

const double kInfinity = std::numeric_limits<double>::infinity();

// The precision counts the decimals of the mantissa: 15.0 is 1.5E+01, which without decimals
// becomes 2E+01. The exponent has at least two digits and grows to three for 1e300.
INSTANTIATE_TEST_SUITE_P(Scientific, DistanceFormat,
                         ::testing::Values(FormatCase{15.5, 1, 4, L"1.5500E+01"},
                                           FormatCase{0.0, 1, 2, L"0.00E+00"},
                                           FormatCase{-0.000123, 1, 3, L"-1.230E-04"},
                                           FormatCase{15.0, 1, 0, L"2E+01"},
                                           FormatCase{1e300, 1, 8, L"1.00000000E+300"}));

// A negative value that rounds to zero loses its sign: -0.00001 at four decimals is 0.0000.
INSTANTIATE_TEST_SUITE_P(Decimal, DistanceFormat,
                         ::testing::Values(FormatCase{15.5, 2, 4, L"15.5000"},
                                           FormatCase{2.0 / 3.0, 2, 2, L"0.67"},
                                           FormatCase{1234.5678, 2, 0, L"1235"},
                                           FormatCase{-3.26, 2, 1, L"-3.3"},
                                           FormatCase{-0.00001, 2, 4, L"0.0000"},
                                           FormatCase{0.123456789, 2, 8, L"0.12345679"}));

// Feet of twelve and decimal inches: 15.5 is 12 + 3.5. Rounding has to carry into the feet, as
// 11.99999 becomes 12.0000 inches and so 1'-0.0000". A value as large as 1e300 comes out in the
// scientific form.
INSTANTIATE_TEST_SUITE_P(Engineering, DistanceFormat,
                         ::testing::Values(FormatCase{15.5, 3, 4, L"1'-3.5000\""},
                                           FormatCase{3.5, 3, 2, L"0'-3.50\""},
                                           FormatCase{24.0, 3, 0, L"2'-0\""},
                                           FormatCase{-15.5, 3, 1, L"-1'-3.5\""},
                                           FormatCase{11.99999, 3, 4, L"1'-0.0000\""},
                                           FormatCase{-0.00001, 3, 4, L"0'-0.0000\""},
                                           FormatCase{1e300, 3, 4, L"1.0000E+300"}));

// The precision is the power of two of the finest denominator: at 3 the inches go by eighths, so
// the 3.03 inches of 15.03 are 24.24 eighths, rounded to 24, or 3". At 4, 11.999 rounds to 192
// sixteenths, which carry to 1'-0".
INSTANTIATE_TEST_SUITE_P(
    Architectural, DistanceFormat,
    ::testing::Values(FormatCase{15.5, 4, 4, L"1'-3-1/2\""}, FormatCase{15.0, 4, 4, L"1'-3\""},
                      FormatCase{0.5, 4, 4, L"0'-0-1/2\""},
                      FormatCase{15.0625, 4, 4, L"1'-3-1/16\""}, FormatCase{15.03, 4, 3, L"1'-3\""},
                      FormatCase{11.999, 4, 4, L"1'-0\""}, FormatCase{-27.75, 4, 2, L"-2'-3-3/4\""},
                      FormatCase{3.00390625, 4, 8, L"0'-3-1/256\""},
                      FormatCase{7.3, 4, 0, L"0'-7\""}, FormatCase{1e20, 4, 4, L"1.0000E+20"}));

// Fractions are reduced: 1.1875 at precision 8 is 1 and 48/256, written 1-3/16. A whole part of
// zero is left out before a fraction, but stays when nothing else is left, as for 0.01.
INSTANTIATE_TEST_SUITE_P(
    Fractional, DistanceFormat,
    ::testing::Values(FormatCase{15.5, 5, 4, L"15-1/2"}, FormatCase{0.25, 5, 4, L"1/4"},
                      FormatCase{15.0, 5, 4, L"15"}, FormatCase{-15.5, 5, 1, L"-15-1/2"},
                      FormatCase{0.01, 5, 4, L"0"}, FormatCase{2.999, 5, 2, L"3"},
                      FormatCase{1.1875, 5, 4, L"1-3/16"}, FormatCase{1.1875, 5, 8, L"1-3/16"}));

// Modes and precisions outside the known ones, and values that are no numbers.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, DistanceFormat,
    ::testing::Values(FormatCase{15.5, 2, 12, L"15.50000000"}, FormatCase{15.5, 7, 2, L"15.50"},
                      FormatCase{15.5, 0, 1, L"15.5"}, FormatCase{15.5, 4, 9, L"1'-3-1/2\""},
                      FormatCase{std::nan(""), 2, 4, L"NaN"}, FormatCase{kInfinity, 3, 4, L"Inf"},
                      FormatCase{-kInfinity, 1, 4, L"-Inf"}));

// -1 takes the host's LUNITS and LUPREC, each on its own.
class CurrentLinearUnits : public HostVariables {};

TEST_F(CurrentLinearUnits, MinusOneTakesTheHostsSettings) {
    SetShort(L"LUNITS", 4);
    SetShort(L"LUPREC", 3);
    EXPECT_EQ(RToS(15.5, -1, -1), L"1'-3-1/2\"");
    EXPECT_EQ(RToS(15.5, 2, -1), L"15.500");
    EXPECT_EQ(RToS(15.5, -1, 1), L"1'-3-1/2\"");
    // The 3.25 inches are 6.5 halves; the tie goes up to 7, which gives 3-1/2.
    EXPECT_EQ(RToS(15.25, -1, 1), L"1'-3-1/2\"");
}

TEST_F(CurrentLinearUnits, UnreadableOrUnusableSettingsGiveTheDefaults) {
    // Nothing is in the table yet, so both lookups fail and mode 2 with precision 4 applies.
    EXPECT_EQ(RToS(15.5, -1, -1), L"15.5000");
    SetShort(L"LUNITS", 9);
    SetShort(L"LUPREC", 12);
    // An unknown mode falls back to decimal, while a precision above 8 is cut to 8.
    EXPECT_EQ(RToS(15.5, -1, -1), L"15.50000000");
    SetText(L"LUNITS", L"4");
    // A LUNITS held as text is not taken as a mode: the result is decimal, 15.5 rounded to 16. Its
    // string still has to go back through the free function, which the counter shows.
    EXPECT_EQ(RToS(15.5, -1, 0), L"16");
    EXPECT_EQ(freedTexts, 1);
}

TEST_F(CurrentLinearUnits, WithoutAHostTheDefaultsApply) {
    // Takes out the access functions that SetUp installed, so there is nothing to ask.
    zorn::units::SetVariableAccess({});
    EXPECT_EQ(RToS(15.5, -1, -1), L"15.5000");
}

} // namespace
