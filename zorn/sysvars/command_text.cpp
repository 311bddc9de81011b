#include "command_text.h"

#include "buffer_value.h"
#include "exact_text.h"
#include "number_text.h"

#include <numbers>

namespace zorn::vars {

namespace {

// Degrees to radians and back as n * pi / 180 and r * 180 / pi, which keep whole degrees
// such as 90 exact both ways.
constexpr double kDegreesInHalfTurn = 180.0;
constexpr double kGradsInHalfTurn = 200.0;

// Decimal degrees, or a number with the unit suffix r (radians), g (grads) or d (degrees).
std::optional<double> ParseAngle(std::wstring_view text) {
    double halfTurn = kDegreesInHalfTurn; // 0 for radians
    const wchar_t suffix = text.empty() ? L'\0' : text.back();
    if (suffix == L'r' || suffix == L'R') {
        halfTurn = 0.0;
    } else if (suffix == L'g' || suffix == L'G') {
        halfTurn = kGradsInHalfTurn;
    }
    if (std::wstring_view(L"rRgGdD").find(suffix) != std::wstring_view::npos) {
        text.remove_suffix(1);
    }
    const std::optional<double> number = ParseReal(text);
    if (!number) {
        return std::nullopt;
    }
    return halfTurn == 0.0 ? *number : *number * std::numbers::pi / halfTurn;
}

std::optional<Value> ParsePoint(const SysVarDef& def, std::wstring_view text) {
    const auto coordinates = ParseCoordinates(text);
    if (!coordinates) {
        return std::nullopt;
    }
    const std::size_t count = coordinates->size();
    if (count < 2 || count > Dimensions(def)) {
        return std::nullopt;
    }
    return Point{(*coordinates)[0], (*coordinates)[1], count == 3 ? (*coordinates)[2] : 0.0};
}

std::wstring_view WithoutQuotes(std::wstring_view text) {
    if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

template <class T> std::optional<Value> AsValue(std::optional<T> parsed) {
    if (!parsed) {
        return std::nullopt;
    }
    return Value{*parsed};
}

std::optional<Value> ReadCommandValue(const SysVarDef& def, std::wstring_view text) {
    switch (def.type) {
    case IX_RTSHORT:
    case IX_RTLONG:
        return AsValue(ParseInteger(text));
    case IX_RTREAL:
        return AsValue(ParseReal(text));
    case IX_RTANG:
        return AsValue(ParseAngle(text));
    case IX_RTPOINT:
    case IX_RT3DPOINT:
        return ParsePoint(def, text);
    case IX_RTSTR:
        return Value{std::wstring(WithoutQuotes(text))};
    default:
        return std::nullopt;
    }
}

} // namespace

std::wstring DescribeValue(const SysVarDef& def, const Value& value) {
    const auto* real = std::get_if<double>(&value);
    if (real != nullptr && def.type == IX_RTANG) {
        return FormatReal(*real * kDegreesInHalfTurn / std::numbers::pi);
    }
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        return L"\"" + *text + L"\"";
    }
    return FormatExact(def, value);
}

bool ParseCommandInput(const SysVarDef& def, const std::wstring& text, ResultBuffer* buffer) {
    const std::optional<Value> value = ReadCommandValue(def, TrimBlanks(text));
    if (!value) {
        return false;
    }
    // A whole number too big for a short goes on as a long, so that Set says "out of range"
    // rather than "wrong type".
    const std::int32_t* integer = std::get_if<std::int32_t>(&*value);
    if (def.type == IX_RTSHORT && integer != nullptr &&
        (*integer < INT16_MIN || *integer > INT16_MAX)) {
        buffer->type = IX_RTLONG;
        buffer->longValue = *integer;
        return true;
    }
    return BufferFromValue(def, *value, buffer);
}

} // namespace zorn::vars
