/*
 * Formats each sample value with ixdbRToS, reads the text back with ixdbDisToF in the same mode,
 * and expects a difference of no more than half the last step shown.
 */
#include "ixcore.h"
#include "ixdb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

const double kValues[] = {0.0,      0.5,   1.0,        3.14159265, 15.5, 123.456,
                          -42.0625, 0.001, 987654.321, -0.3,       1e-7, 5e9};

// Half the smallest step that the mode shows at the precision, and a little for the
// binary representation of the decimals.
double Tolerance(double value, int mode, int precision) {
    double step = 0.0;
    if (mode == 1) {
        // Zero has no logarithm and takes exponent 0. For 123.456 the exponent is 2, so precision
        // 3 gives a step of 0.1.
        const double exponent = value == 0.0 ? 0.0 : std::floor(std::log10(std::fabs(value)));
        step = std::pow(10.0, exponent - precision);
    } else if (mode == 2 || mode == 3) {
        step = std::pow(10.0, -precision);
    } else {
        // Modes 4 and 5 go by binary fractions: precision 4 means sixteenths, so the tolerance is
        // about 1/32.
        step = std::ldexp(1.0, -precision);
    }
    return step / 2 + std::fabs(value) * 1e-12;
}

class RoundTrip : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RoundTrip, ReadingTheTextGivesTheValueWithinThePrecision) {
    const auto [mode, precision] = GetParam();
    for (const double value : kValues) {
        wchar_t text[256];
        ASSERT_EQ(ixdbRToS(value, mode, precision, text, 256), IX_RTNORM);
        double back = 0.0;
        ASSERT_EQ(ixdbDisToF(text, mode, &back), IX_RTNORM) << "text " << text;
        EXPECT_NEAR(back, value, Tolerance(value, mode, precision)) << "text " << text;
    }
}

// Range leaves out its end: modes 1 to 5, precisions 0 to 8.
INSTANTIATE_TEST_SUITE_P(EveryModeAndPrecision, RoundTrip,
                         ::testing::Combine(::testing::Range(1, 6), ::testing::Range(0, 9)));

} // namespace
