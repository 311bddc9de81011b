/*
 * Writes an angle as text in the chosen angular mode. FormatAngle first reduces the angle to one
 * turn from the base direction. Except for radians, it then becomes a whole count of the smallest
 * unit shown, and the text is split from that count. Rounding thus happens once, before the split,
 * and carries into minutes and degrees.
 */
#include "angle_format.h"

#include "scaled_number.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zorn::units {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr std::uint64_t kSecondsPerDegree = 3600;

// The shown angle in [0, one turn).
double Reduced(double radians, const AngularSettings& settings) {
    double angle =
        std::fmod(settings.clockwise ? settings.base - radians : radians - settings.base, kTurn);
    // fmod keeps the sign of its first operand: with base 0, -90 degrees stays negative until a
    // turn is added, giving 270.
    if (angle < 0) {
        angle += kTurn;
    }
    // Adding a turn to a tiny negative angle can round to exactly one turn, which must become 0.
    return angle < kTurn ? angle : 0.0;
}

// The angle counted in 1 / `perUnit` of a unit of which a turn holds `unitsPerTurn`; a count
// that rounds up to a whole turn is zero.
std::uint64_t TurnCount(double angle, double unitsPerTurn, std::uint64_t perUnit) {
    // The cast drops decimals, so unitsPerTurn must be whole, as 360 and 400 are.
    const std::uint64_t turn = static_cast<std::uint64_t>(unitsPerTurn) * perUnit;
    const std::uint64_t count =
        ScaleToInteger(angle / kTurn * unitsPerTurn, static_cast<double>(perUnit)).value_or(0);
    // At two decimals 359.999 degrees rounds to 36000 counts, a full turn, and becomes 0 instead
    // of 360.00.
    return count >= turn ? count - turn : count;
}

// How finely degrees/minutes/seconds are counted at `precision`: counts per degree.
std::uint64_t DmsCountsPerDegree(int precision) {
    if (precision == 0) {
        return 1;
    }
    if (precision <= 2) {
        return 60;
    }
    // Precision 3 and 4 give 3600 counts per degree; precision 6 gives 360000, hundredths of a
    // second.
    return kSecondsPerDegree * PowerOfTen(precision > 4 ? precision - 4 : 0);
}

std::string DmsText(std::uint64_t count, int precision) {
    const std::uint64_t perDegree = DmsCountsPerDegree(precision);
    std::string text = std::to_string(count / perDegree) + "d";
    if (precision == 0) {
        return text;
    }
    // At precision 4, a count of 163815 is 45 degrees with 1815 left, which makes 30 minutes and
    // 15 seconds.
    const std::uint64_t rest = count % perDegree;
    if (precision <= 2) {
        return text + std::to_string(rest) + "'";
    }
    const std::uint64_t perMinute = perDegree / 60;
    const int secondDecimals = precision > 4 ? precision - 4 : 0;
    return text + std::to_string(rest / perMinute) + "'" +
           ScaledText(rest % perMinute, secondDecimals) + "\"";
}

// A bearing from north or south toward east or west: "N 45d E"; the four main directions
// alone: "N", "E", "S", "W".
std::string SurveyorText(double angle, int precision) {
    const std::uint64_t perDegree = DmsCountsPerDegree(precision);
    const std::uint64_t count = TurnCount(angle, 360.0, perDegree);
    const std::uint64_t quarter = 90 * perDegree;
    // Tested on the rounded count, so an angle that rounds to a main direction gets its letter
    // alone. TurnCount stays below a full turn, which keeps the index within 0 to 3.
    if (count % quarter == 0) {
        static const char* const kMain[] = {"E", "N", "W", "S"};
        return kMain[count / quarter];
    }
    const auto bearing = [&](const char* from, std::uint64_t offset, const char* toward) {
        return std::string(from) + " " + DmsText(offset, precision) + " " + toward;
    };
    // At precision 0 a quarter is 90 counts: 30 gives "N 60d E", 135 "N 45d W", 225 "S 45d W" and
    // 300 "S 30d E".
    switch (count / quarter) {
    case 0:
        return bearing("N", quarter - count, "E");
    case 1:
        return bearing("N", count - quarter, "W");
    case 2:
        return bearing("S", 3 * quarter - count, "W");
    default:
        return bearing("S", count - 3 * quarter, "E");
    }
}

} // namespace

std::string FormatAngle(double radians, const AngularSettings& settings) {
    if (!std::isfinite(radians)) {
        return NonFiniteText(radians);
    }
    const double angle = Reduced(radians, settings);
    const int precision = settings.precision;
    switch (settings.mode) {
    case kDegreesMinutesSeconds:
        return DmsText(TurnCount(angle, 360.0, DmsCountsPerDegree(precision)), precision);
    case kGrads:
        return ScaledText(TurnCount(angle, 400.0, PowerOfTen(precision)), precision) + "g";
    case kRadians:
        return FixedText(angle, precision) + "r";
    case kSurveyor:
        return SurveyorText(angle, precision);
    // Any other mode is shown as decimal degrees, like kDegrees.
    default:
        return ScaledText(TurnCount(angle, 360.0, PowerOfTen(precision)), precision);
    }
}

} // namespace zorn::units
