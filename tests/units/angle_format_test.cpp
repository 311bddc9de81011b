/*
 * Checks the text that ixdbAngToS writes for an angle in radians, in each mode and at several
 * precisions. The parameterized cases go through AngToS, which checks the status and returns the
 * text. The first suites leave the host's settings unset; the later ones set the base angle, the
 * direction, or the current units and precision before they format.
 */
#include "host_variables.h"

#include "ixcore.h"
#include "ixdb.h"

#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double Degrees(double degrees) {
    return degrees * kPi / 180.0;
}

struct AngleCase {
    double radians;
    int mode;
    int precision;
    const wchar_t* expected;
};

// GoogleTest finds this overload by the argument's type and uses it to name a failing case in
// readable form.
void PrintTo(const AngleCase& c, std::ostream* out) {
    *out << c.radians << " mode " << c.mode << " precision " << c.precision;
}

std::wstring AngToS(double radians, int mode, int precision) {
    wchar_t buffer[256];
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_EQ(ixdbAngToS(radians, mode, precision, buffer, 256), IX_RTNORM);
    return buffer;
}

// The host's ANGBASE and ANGDIR are absent here: angles from the east, counter-clockwise.
class AngleFormat : public HostVariables, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleFormat, WritesTheModesForm) {
    const AngleCase& c = GetParam();
    EXPECT_EQ(AngToS(c.radians, c.mode, c.precision), c.expected)
        << c.radians << " mode " << c.mode << " precision " << c.precision;
}

// Angles are brought into one turn: -45 degrees becomes 315, and 9 pi is four turns and a half, so
// 180. An angle just under a full turn rounds to 360.00 and is written as 0.00.
INSTANTIATE_TEST_SUITE_P(Degrees, AngleFormat,
                         ::testing::Values(AngleCase{kPi / 4, 0, 4, L"45.0000"},
                                           AngleCase{-kPi / 4, 0, 4, L"315.0000"},
                                           AngleCase{2 * kPi - 1e-9, 0, 2, L"0.00"},
                                           AngleCase{kPi / 4, 0, 0, L"45"},
                                           AngleCase{9 * kPi, 0, 1, L"180.0"}));

// The precision chooses the last part written, and rounding happens there: 45.504 degrees is
// 45d30.24', so it gives 46d at 0 and 45d30' at 2. At 4 come whole seconds, and from 5 on their
// decimals: one at 5, four at 8. 359.9999 rounds up to a full turn and becomes 0d0'.
INSTANTIATE_TEST_SUITE_P(DegreesMinutesSeconds, AngleFormat,
                         ::testing::Values(AngleCase{Degrees(45.5041667), 1, 4, L"45d30'15\""},
                                           AngleCase{Degrees(45.504), 1, 0, L"46d"},
                                           AngleCase{Degrees(45.504), 1, 2, L"45d30'"},
                                           AngleCase{Degrees(45.50425), 1, 5, L"45d30'15.3\""},
                                           AngleCase{Degrees(45.50425), 1, 8, L"45d30'15.3000\""},
                                           AngleCase{0.0, 1, 4, L"0d0'0\""},
                                           AngleCase{Degrees(359.9999), 1, 2, L"0d0'"}));

// A full turn is 400 grads, so pi / 4 gives 50. Negative radians wrap too: -pi / 2 becomes 3 pi /
// 2, or 4.71.
INSTANTIATE_TEST_SUITE_P(GradsAndRadians, AngleFormat,
                         ::testing::Values(AngleCase{kPi / 4, 2, 4, L"50.0000g"},
                                           AngleCase{kPi, 2, 0, L"200g"},
                                           AngleCase{kPi / 4, 3, 4, L"0.7854r"},
                                           AngleCase{-kPi / 2, 3, 2, L"4.71r"}));

// A bearing is measured from north or south towards east or west: 100 degrees lies 10 past north,
// so N 10d W, and 200.5 lies 69.5 short of south, so S 69d30' W. A direction on an axis is a
// single letter, also when rounding puts it there, as 89.9999 does at precision 0.
INSTANTIATE_TEST_SUITE_P(Surveyor, AngleFormat,
                         ::testing::Values(AngleCase{kPi / 4, 4, 4, L"N 45d0'0\" E"},
                                           AngleCase{-kPi / 4, 4, 0, L"S 45d E"},
                                           AngleCase{kPi / 2, 4, 4, L"N"},
                                           AngleCase{0.0, 4, 2, L"E"}, AngleCase{kPi, 4, 0, L"W"},
                                           AngleCase{1.5 * kPi, 4, 0, L"S"},
                                           AngleCase{Degrees(100), 4, 0, L"N 10d W"},
                                           AngleCase{Degrees(200.5), 4, 2, L"S 69d30' W"},
                                           AngleCase{Degrees(89.9999), 4, 0, L"N"}));

// An unknown mode falls back to decimal degrees, and a precision of 20 is held to eight places.
INSTANTIATE_TEST_SUITE_P(OutOfRange, AngleFormat,
                         ::testing::Values(AngleCase{kPi / 4, 5, 2, L"45.00"},
                                           AngleCase{kPi / 4, 0, 20, L"45.00000000"}));

struct BaseCase {
    double base;
    short clockwise;
    double radians;
    const wchar_t* expected;
};

void PrintTo(const BaseCase& c, std::ostream* out) {
    *out << c.radians << " base " << c.base << (c.clockwise ? " clockwise" : "");
}

class AngleBaseAndDirection : public HostVariables,
                              public ::testing::WithParamInterface<BaseCase> {};

// The result is the angle less the base, or the base less the angle when clockwise, wrapped into
// one turn. With the base at 90 degrees, angle 0 gives -90, so 270, and clockwise 90.
TEST_P(AngleBaseAndDirection, MeasureFromTheBaseInTheDirection) {
    const BaseCase& c = GetParam();
    SetReal(L"ANGBASE", c.base);
    SetShort(L"ANGDIR", c.clockwise);
    EXPECT_EQ(AngToS(c.radians, 0, 4), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, AngleBaseAndDirection,
                         ::testing::Values(BaseCase{kPi / 2, 0, kPi / 2, L"0.0000"},
                                           BaseCase{kPi / 2, 0, 0.0, L"270.0000"},
                                           BaseCase{0.0, 1, kPi / 4, L"315.0000"},
                                           BaseCase{kPi / 2, 1, 0.0, L"90.0000"}));

class CurrentAngularUnits : public HostVariables {};

// Mode and precision fall back to the settings separately, so giving one of them leaves the other
// to its variable.
TEST_F(CurrentAngularUnits, MinusOneTakesAunitsAndAuprec) {
    SetShort(L"AUNITS", 1);
    SetShort(L"AUPREC", 2);
    EXPECT_EQ(AngToS(Degrees(45.6), -1, -1), L"45d36'");
    EXPECT_EQ(AngToS(Degrees(45.6), 0, -1), L"45.60");
    EXPECT_EQ(AngToS(Degrees(45.6), -1, 0), L"46d");
}

// With neither variable set, both count as 0, hence 46. An AUNITS of 7 is no known mode and also
// gives decimal degrees, while the precision passed in still holds.
TEST_F(CurrentAngularUnits, UnreadableSettingsGiveDecimalDegrees) {
    EXPECT_EQ(AngToS(Degrees(45.6), -1, -1), L"46");
    SetShort(L"AUNITS", 7);
    EXPECT_EQ(AngToS(Degrees(45.6), -1, 1), L"45.6");
}

} // namespace
