// Numbers and points as text: the shortest form that reads back to the same double, and
// strict readers that take nothing but a number.
#pragma once

#include "sysvar_def.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorn::vars {

std::wstring FormatReal(double value);
// "x,y" or "x,y,z".
std::wstring FormatPoint(const Point& point, std::size_t dimensions);

// Blanks and tabs removed from both ends.
std::wstring_view TrimBlanks(std::wstring_view text);
// A decimal number (optional sign, fraction and exponent), finite, nothing else around it.
std::optional<double> ParseReal(std::wstring_view text);
// A whole number of 32 bits with an optional sign, nothing else around it.
std::optional<std::int32_t> ParseInteger(std::wstring_view text);
// Numbers separated by commas, blanks allowed around each.
std::optional<std::vector<double>> ParseCoordinates(std::wstring_view text);

} // namespace zorn::vars
