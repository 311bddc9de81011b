// Distances as text in the five linear unit modes.
#pragma once

#include <string>

namespace zorn::units {

enum LinearMode { kScientific = 1, kDecimal, kEngineering, kArchitectural, kFractional };

// `mode` 1 to 5 and `precision` 0 to 8 (already resolved). Decimal places for modes 1 to 3;
// for modes 4 and 5 the finest fraction is 1 / 2^precision, and fractions are reduced.
//   1 "1.5500E+01"   2 "15.5000"   3 "1'-3.5000\""   4 "1'-3-1/2\""   5 "15-1/2"
// Feet and inches always show both parts ("0'-3\"", "2'-0\""). A value too large to count
// in the mode's finest unit is written in scientific form instead.
std::string FormatDistance(double value, int mode, int precision);

} // namespace zorn::units
