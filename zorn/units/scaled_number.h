// Number texts that every unit format builds on. Locale-independent: the decimal mark is
// always a full stop, whatever the process's locale says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorn::units {

// `value` with `decimals` places: "15.5000", or scientific "1.5500E+01". A value that rounds
// to zero never carries a minus sign.
std::string FixedText(double value, int decimals);
std::string ScientificText(double value, int decimals);

// `magnitude` × `scale` rounded to a whole number, halves away from zero; empty when the
// result is too large to count exactly.
std::optional<std::uint64_t> ScaleToInteger(double magnitude, double scale);

// A count of units of 10^-decimals as decimal text: (35000, 4) gives "3.5000".
std::string ScaledText(std::uint64_t count, int decimals);

std::uint64_t PowerOfTen(int exponent);

// The text of a value that is not a number or infinite: "NaN", "Inf", "-Inf".
std::string NonFiniteText(double value);

} // namespace zorn::units
