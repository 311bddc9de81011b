// Number and angle formatting and distance parsing in the drawing's units.
#pragma once

#include <cstddef>

// Linear unit modes: 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional.
// Angular unit modes: 0 decimal degrees, 1 degrees/minutes/seconds, 2 grads, 3 radians,
// 4 surveyor's units. A mode or precision of -1 means the host's current setting (LUNITS and
// LUPREC, or AUNITS and AUPREC).
extern "C" {
// Writes `value` into `buffer` (`bufferChars` elements, at least 256 expected).
int ixdbRToS(double value, int unitMode, int precision, wchar_t* buffer, std::size_t bufferChars);
// Writes angle `value` (radians) into `buffer`, applying ANGBASE and ANGDIR.
int ixdbAngToS(double value, int unitMode, int precision, wchar_t* buffer, std::size_t bufferChars);
// Reads a distance in any form that ixdbRToS writes (and plain numbers in every mode).
// IX_RTNORM with `result` set, or IX_RTERROR for text that does not parse (`result` is then
// 0.0).
int ixdbDisToF(const wchar_t* text, int unitMode, double* result);
}
