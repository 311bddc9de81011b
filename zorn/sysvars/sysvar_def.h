// One system variable's definition: what it holds, where it is kept and what it accepts.
#pragma once

#include "zorn/sysvars.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace zorn::vars {

using Point = std::array<double, 3>;
// Shorts and longs are held as int32, reals and angles as double, 2D points with z 0.
using Value = std::variant<std::int32_t, double, Point, std::wstring>;

enum class ZeroRule {
    Allowed,
    Refused,       // the number, or any coordinate of a point, must not be 0
    RefusedVector, // a point must not be 0 in all its coordinates
};

// What a variable accepts beyond its type. Numbers and each coordinate of a point are
// checked against the range; text against its length.
struct Rule {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    ZeroRule zero = ZeroRule::Allowed;
    std::vector<std::int32_t> oneOf; // when not empty, the only values allowed
    std::size_t minLength = 0;
    std::size_t maxLength = std::numeric_limits<std::size_t>::max();
    bool dotClears = false; // the text "." sets the empty text, as in a host script
};

// Values that are worked out at each read instead of being stored.
enum class Computed { None, JulianDate, CalendarDate };

struct SysVarDef {
    std::wstring name; // upper case
    std::int16_t type = IX_RTSHORT;
    Storage storage = Storage::NotSaved;
    Value initial;
    Rule rule;
    bool readOnly = false;
    Computed computed = Computed::None;
};

// How many coordinates a point variable has.
inline std::size_t Dimensions(const SysVarDef& def) {
    return def.type == IX_RTPOINT ? 2 : 3;
}

// The host's table, in the order users see it listed.
const std::vector<SysVarDef>& SysVarTable();

} // namespace zorn::vars
