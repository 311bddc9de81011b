/*
 * Decides whether a value may be kept in a variable, without changing or converting it. CheckValue
 * picks the check by the variable's type and requires the variant to hold the matching
 * alternative. Integers and point coordinates end in CheckNumber, which holds the shared tests for
 * finiteness, zero and range, while text has its own check. The first test that fails gives the
 * reason.
 */
#include "value_check.h"

#include <algorithm>
#include <cmath>

namespace zorn::vars {

namespace {

IxSetVarError CheckNumber(const Rule& rule, double value) {
    // Must come first: NaN compares false with both bounds and would pass the range test below.
    if (!std::isfinite(value)) {
        return IX_SETVAR_RANGE;
    }
    // Zero goes before range here too, so 0 with a minimum of 1 is reported as zero. Both bounds
    // themselves are allowed.
    if (rule.zero == ZeroRule::Refused && value == 0.0) {
        return IX_SETVAR_ZERO;
    }
    if (value < rule.min || value > rule.max) {
        return IX_SETVAR_RANGE;
    }
    return IX_SETVAR_OK;
}

IxSetVarError CheckInteger(const SysVarDef& def, std::int32_t value) {
    // The variant holds shorts as int32, so 32768 fits the value but not the variable.
    if (def.type == IX_RTSHORT && (value < INT16_MIN || value > INT16_MAX)) {
        return IX_SETVAR_RANGE;
    }
    if (const IxSetVarError error = CheckNumber(def.rule, value); error != IX_SETVAR_OK) {
        return error;
    }
    const auto& allowed = def.rule.oneOf;
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        return IX_SETVAR_RANGE;
    }
    return IX_SETVAR_OK;
}

IxSetVarError CheckPoint(const SysVarDef& def, const Point& point) {
    const auto begin = point.begin();
    // Only the coordinates the variable has are checked. A 2D point's z is held as 0 and would
    // otherwise fail wherever zero is refused.
    const auto end = begin + static_cast<std::ptrdiff_t>(Dimensions(def));
    const auto isZero = [](double c) { return c == 0.0; };
    // Zero is reported before range, so that 0 for a positive coordinate says "zero".
    if ((def.rule.zero == ZeroRule::RefusedVector && std::all_of(begin, end, isZero)) ||
        (def.rule.zero == ZeroRule::Refused && std::any_of(begin, end, isZero))) {
        return IX_SETVAR_ZERO;
    }
    // With a minimum of 0 and zero refused, (-1, 0) has already been reported as zero above; this
    // loop alone would stop at -1 and say range.
    for (auto c = begin; c != end; ++c) {
        if (const IxSetVarError error = CheckNumber(def.rule, *c); error != IX_SETVAR_OK) {
            return error;
        }
    }
    return IX_SETVAR_OK;
}

IxSetVarError CheckText(const Rule& rule, const std::wstring& text) {
    // Where wchar_t is wider than 16 bits, an element could hold more than one code unit.
    const bool codeUnits = std::all_of(text.begin(), text.end(), [](wchar_t c) {
        // The cast to unsigned turns a negative wchar_t into a large number, which the limit then
        // refuses.
        const std::uint32_t unit = static_cast<std::uint32_t>(c);
        return unit <= 0xFFFF && c != L'\0';
    });
    if (!codeUnits || text.size() < rule.minLength || text.size() > rule.maxLength) {
        return IX_SETVAR_RANGE;
    }
    return IX_SETVAR_OK;
}

} // namespace

IxSetVarError CheckValue(const SysVarDef& def, const Value& value) {
    switch (def.type) {
    case IX_RTSHORT:
    case IX_RTLONG:
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            return CheckInteger(def, *integer);
        }
        break;
    case IX_RTREAL:
    case IX_RTANG:
        if (const auto* real = std::get_if<double>(&value)) {
            return CheckNumber(def.rule, *real);
        }
        break;
    case IX_RTPOINT:
    case IX_RT3DPOINT:
        if (const auto* point = std::get_if<Point>(&value)) {
            return CheckPoint(def, *point);
        }
        break;
    case IX_RTSTR:
        if (const auto* text = std::get_if<std::wstring>(&value)) {
            return CheckText(def.rule, *text);
        }
        break;
    default:
        break;
    }
    // Reached for an unlisted type and for a mismatched alternative: a double 3.0 is refused for a
    // short, not converted.
    return IX_SETVAR_TYPE;
}

} // namespace zorn::vars
