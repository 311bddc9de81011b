// Angles as text in the five angular unit modes.
#pragma once

#include "zorn/unit_settings.h"

#include <string>

namespace zorn::units {

enum AngularMode { kDegrees = 0, kDegreesMinutesSeconds, kGrads, kRadians, kSurveyor };

// `radians` measured from the east counter-clockwise, shown relative to `settings.base` in
// the settings' direction and reduced to one turn. Mode and precision are already resolved.
//   0 "45.0000"   1 "45d30'15\""   2 "50.0000g"   3 "0.7854r"   4 "N 45d0'0\" E"
// Degrees/minutes/seconds and surveyor's units show degrees at precision 0, minutes at 1
// and 2, seconds at 3 and 4, and seconds with precision − 4 decimals above.
std::string FormatAngle(double radians, const AngularSettings& settings);

} // namespace zorn::units
