// Distances typed or written in any linear unit form.
#pragma once

#include <optional>
#include <string_view>

namespace zorn::units {

// Reads, after an optional sign and with white space allowed around the whole text:
//   a number: "15", "15.5", ".5", "1.55E+01", "1.55e1"
//   a fraction, alone or after whole units: "1/2", "15 1/2", "15-1/2"
//   feet, alone or with inches: "1'", "1'-3.5\"", "1'3\"", "1' 3 1/2\"", "1.5'"
//   inches marked as such: "3.5\"", "3 1/2\""
// Every form is read in every unit mode: none of them can be taken for another. Empty when
// the text is none of these, or its value is not a finite number.
std::optional<double> ParseDistance(std::wstring_view text);

} // namespace zorn::units
