/*
 * Converts a variable's value to its stored text and back. FormatExact picks the form by the kind
 * of value held, while ParseExact picks the reader by the type code of the definition, so the two
 * must agree for a value to survive the round trip. Angles pass through as plain reals in radians.
 */
#include "exact_text.h"

#include "number_text.h"
#include "quoted_text.h"

#include <algorithm>

namespace zorn::vars {

namespace {

std::optional<Value> ParseExactPoint(const SysVarDef& def, std::wstring_view text) {
    const auto coordinates = ParseCoordinates(text);
    // The count must match exactly, so "1,2" is refused for a 3D point, although the command line
    // takes it.
    if (!coordinates || coordinates->size() != Dimensions(def)) {
        return std::nullopt;
    }
    // Starting from zeros leaves z at 0 when only two coordinates are copied.
    Point point{0.0, 0.0, 0.0};
    std::copy(coordinates->begin(), coordinates->end(), point.begin());
    return point;
}

} // namespace

std::wstring FormatExact(const SysVarDef& def, const Value& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return std::to_wstring(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return FormatReal(*real);
    }
    if (const auto* point = std::get_if<Point>(&value)) {
        return FormatPoint(*point, Dimensions(def));
    }
    // Text is the one kind left at this point; std::get throws if the value holds something else.
    return QuoteText(std::get<std::wstring>(value));
}

std::optional<Value> ParseExact(const SysVarDef& def, const std::wstring& text) {
    const std::wstring_view trimmed = TrimBlanks(text);
    switch (def.type) {
    case IX_RTSHORT:
    // A short is read with 32 bits as well, so its narrower range is not judged here.
    case IX_RTLONG:
        if (const std::optional<std::int32_t> integer = ParseInteger(trimmed)) {
            return *integer;
        }
        return std::nullopt;
    case IX_RTREAL:
    case IX_RTANG:
        if (const std::optional<double> real = ParseReal(trimmed)) {
            return *real;
        }
        return std::nullopt;
    case IX_RTPOINT:
    case IX_RT3DPOINT:
        return ParseExactPoint(def, trimmed);
    case IX_RTSTR:
        if (std::optional<std::wstring> unquoted = UnquoteText(trimmed)) {
            return std::move(*unquoted);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace zorn::vars
