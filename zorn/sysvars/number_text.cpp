/*
 * Formats and reads numbers with std::to_chars and std::from_chars, which ignore the locale, so
 * the decimal sign is a point everywhere. The readers narrow the text in NumberChars, and
 * ParseWhole then insists that the number uses up every character. Points are built from the same
 * real-number functions, with commas between.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>

namespace zorn::vars {

namespace {

// Number text is ASCII; anything else is no number. A single leading "+" is taken, which
// std::from_chars does not.
std::optional<std::string> NumberChars(std::wstring_view text) {
    if (!text.empty() && text.front() == L'+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus sign and be read as -5.
        if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
            return std::nullopt;
        }
    }
    std::string chars;
    chars.reserve(text.size());
    for (const wchar_t c : text) {
        // wchar_t is signed on some platforms, so the lower bound refuses negative units as well
        // as NUL.
        if (c <= 0 || c > 0x7F) {
            return std::nullopt;
        }
        chars.push_back(static_cast<char>(c));
    }
    return chars;
}

// `format` is empty for integers, which are then read in base 10, and carries the chars_format for
// reals.
template <class Number> std::optional<Number> ParseWhole(std::wstring_view text, auto... format) {
    const std::optional<std::string> chars = NumberChars(text);
    if (!chars || chars->empty()) {
        return std::nullopt;
    }
    Number value{};
    const char* end = chars->data() + chars->size();
    const auto [stop, error] = std::from_chars(chars->data(), end, value, format...);
    // "12abc" stops before the end and 2147483648 overflows 32 bits; both are refused, never cut
    // short.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::wstring FormatReal(double value) {
    char chars[64];
    // Writes no terminator, so the string is built up to result.ptr. The shortest form of a double
    // needs at most 24 characters.
    const auto result = std::to_chars(chars, chars + sizeof chars, value);
    return std::wstring(chars, result.ptr);
}

std::wstring FormatPoint(const Point& point, std::size_t dimensions) {
    std::wstring text = FormatReal(point[0]);
    for (std::size_t i = 1; i < dimensions; ++i) {
        text += L',';
        text += FormatReal(point[i]);
    }
    return text;
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseReal(std::wstring_view text) {
    const std::optional<double> value = ParseWhole<double>(text, std::chars_format::general);
    // std::from_chars also accepts "inf" and "nan", which are no values for a variable.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInteger(std::wstring_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<std::vector<double>> ParseCoordinates(std::wstring_view text) {
    std::vector<double> coordinates;
    while (true) {
        const auto comma = text.find(L',');
        // With no comma left, `comma` is npos and substr takes the whole rest. An empty piece
        // fails in ParseReal, so "1,,2" and "1," are refused. The number of coordinates is left to
        // the caller.
        const std::optional<double> c = ParseReal(TrimBlanks(text.substr(0, comma)));
        if (!c) {
            return std::nullopt;
        }
        coordinates.push_back(*c);
        if (comma == std::wstring_view::npos) {
            return coordinates;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace zorn::vars
