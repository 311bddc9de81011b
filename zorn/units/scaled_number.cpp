/*
 * Turns doubles into text in two ways. FixedText and ScientificText let std::to_chars do the
 * rounding and then strip the sign from a zero. ScaleToInteger rounds once to a 64-bit count,
 * which ScaledText splits with integer division, so no second rounding can creep in.
 */
#include "scaled_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zorn::units {
namespace {

// Room for the longest fixed text of a double (309 integer digits) and 8 decimals.
constexpr std::size_t kTextRoom = 400;
// Stays below 2^63, about 9.22e18, so the cast in ScaleToInteger is in range.
constexpr double kLargestCount = 9.0e18;

std::string CharsText(double value, std::chars_format format, int decimals) {
    std::array<char, kTextRoom> room{};
    const auto result =
        std::to_chars(room.data(), room.data() + room.size(), value, format, decimals);
    return std::string(room.data(), result.ptr);
}

// "-0.0000" and "-0.0000E+00" lose their sign.
void DropNegativeZero(std::string& text) {
    if (text.empty() || text[0] != '-') {
        return;
    }
    for (const char c : text) {
        if (c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            return;
        }
    }
    text.erase(0, 1);
}

} // namespace

std::string FixedText(double value, int decimals) {
    std::string text = CharsText(value, std::chars_format::fixed, decimals);
    DropNegativeZero(text);
    return text;
}

std::string ScientificText(double value, int decimals) {
    std::string text = CharsText(value, std::chars_format::scientific, decimals);
    // The mark becomes "E" before DropNegativeZero runs, because that function looks for the
    // upper-case letter.
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    DropNegativeZero(text);
    return text;
}

std::optional<std::uint64_t> ScaleToInteger(double magnitude, double scale) {
    const double scaled = std::round(std::fabs(magnitude) * scale);
    // Written as a negated "less than" so that NaN, which fails every comparison, is turned away
    // too.
    if (!(scaled < kLargestCount)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(scaled);
}

std::string ScaledText(std::uint64_t count, int decimals) {
    const std::uint64_t unit = PowerOfTen(decimals);
    std::string text = std::to_string(count / unit);
    if (decimals > 0) {
        const std::string fraction = std::to_string(count % unit);
        text += '.';
        // The remainder has lost its leading zeros: (30005, 4) leaves "5", and three zeros go
        // before it to give "3.0005".
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

// Gives 1 for an exponent of 0 or below; 10^19 is the largest power that fits.
std::uint64_t PowerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

} // namespace zorn::units
