#include "distance_format.h"

#include "scaled_number.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace zorn::units {
namespace {

constexpr std::uint64_t kInchesPerFoot = 12;

std::string SignFor(double value, std::uint64_t count) {
    return value < 0 && count != 0 ? "-" : "";
}

// Whole units and a reduced fraction of `denominator`: "15", "15-1/2", and "1/2" or, with
// `showZeroWhole`, "0-1/2". A dash, not a blank, joins them: a point's coordinates are cut at
// blanks when they are read back.
std::string WholeAndFraction(std::uint64_t count, std::uint64_t denominator, bool showZeroWhole) {
    const std::uint64_t whole = count / denominator;
    std::uint64_t numerator = count % denominator;
    if (numerator == 0) {
        return std::to_string(whole);
    }
    const std::uint64_t divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    const std::string fraction =
        std::to_string(numerator) + "/" + std::to_string(denominator / divisor);
    return whole == 0 && !showZeroWhole ? fraction : std::to_string(whole) + "-" + fraction;
}

// Feet, a dash, and the inches part made by `inchText` from the count left below a foot.
template <class InchText>
std::string FeetAndInches(std::uint64_t count, std::uint64_t perInch, InchText inchText) {
    const std::uint64_t perFoot = kInchesPerFoot * perInch;
    return std::to_string(count / perFoot) + "'-" + inchText(count % perFoot) + "\"";
}

// The value counted in units of 1 / `perUnit`, written by `text`; scientific when too large.
template <class Text>
std::string Counted(double value, int precision, std::uint64_t perUnit, Text text) {
    const auto count = ScaleToInteger(value, static_cast<double>(perUnit));
    if (!count) {
        return ScientificText(value, precision);
    }
    return SignFor(value, *count) + text(*count);
}

std::string Engineering(double value, int precision) {
    const std::uint64_t perInch = PowerOfTen(precision);
    return Counted(value, precision, perInch, [&](std::uint64_t count) {
        return FeetAndInches(count, perInch,
                             [&](std::uint64_t inches) { return ScaledText(inches, precision); });
    });
}

std::string Architectural(double value, int precision) {
    const std::uint64_t perInch = std::uint64_t{1} << precision;
    return Counted(value, precision, perInch, [&](std::uint64_t count) {
        return FeetAndInches(count, perInch, [&](std::uint64_t inches) {
            return WholeAndFraction(inches, perInch, true);
        });
    });
}

std::string Fractional(double value, int precision) {
    const std::uint64_t denominator = std::uint64_t{1} << precision;
    return Counted(value, precision, denominator, [&](std::uint64_t count) {
        return WholeAndFraction(count, denominator, false);
    });
}

} // namespace

std::string FormatDistance(double value, int mode, int precision) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    switch (mode) {
    case kScientific:
        return ScientificText(value, precision);
    case kEngineering:
        return Engineering(value, precision);
    case kArchitectural:
        return Architectural(value, precision);
    case kFractional:
        return Fractional(value, precision);
    default:
        return FixedText(value, precision);
    }
}

} // namespace zorn::units
