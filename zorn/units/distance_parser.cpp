#include "distance_parser.h"

#include "win/runtime.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zorn::units {
namespace {

constexpr double kInchesPerFoot = 12.0;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A cursor over the text; every read stops at the end.
class Scanner {
public:
    explicit Scanner(std::wstring_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    wchar_t Peek() const { return AtEnd() ? L'\0' : text_[pos_]; }
    bool Take(wchar_t c) {
        if (AtEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Skips white space; true when there was some.
    bool SkipSpace() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsPlatformSpace(text_[pos_])) {
            ++pos_;
        }
        return pos_ != start;
    }
    std::size_t Mark() const { return pos_; }
    void Reset(std::size_t mark) { pos_ = mark; }

    // Decimal digits; empty when there are none.
    std::string Digits() {
        std::string digits;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            digits += static_cast<char>(text_[pos_++]);
        }
        return digits;
    }

private:
    std::wstring_view text_;
    std::size_t pos_ = 0;
};

std::optional<double> ToNumber(const std::string& lexeme) {
    double value = 0.0;
    const auto result = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), value);
    if (result.ec != std::errc() || result.ptr != lexeme.data() + lexeme.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// An unsigned number with optional decimals and exponent. `isWhole` tells whether it was
// digits only, which is what may stand before a fraction.
std::optional<double> Number(Scanner& in, bool* isWhole) {
    std::string lexeme = in.Digits();
    *isWhole = !lexeme.empty();
    if (in.Take(L'.')) {
        lexeme += '.' + in.Digits();
        *isWhole = false;
    }
    if (lexeme.empty() || lexeme == ".") {
        return std::nullopt;
    }
    const std::size_t beforeExponent = in.Mark();
    if (in.Take(L'E') || in.Take(L'e')) {
        const bool negative = in.Take(L'-');
        if (!negative) {
            in.Take(L'+');
        }
        const std::string digits = in.Digits();
        if (digits.empty()) {
            in.Reset(beforeExponent);
        } else {
            lexeme += (negative ? "e-" : "e") + digits;
            *isWhole = false;
        }
    }
    return ToNumber(lexeme);
}

// "N/D" with a denominator that is not zero.
std::optional<double> Fraction(Scanner& in) {
    const auto numerator = ToNumber(in.Digits());
    if (!numerator || !in.Take(L'/')) {
        return std::nullopt;
    }
    const auto denominator = ToNumber(in.Digits());
    if (!denominator || *denominator == 0.0) {
        return std::nullopt;
    }
    return *numerator / *denominator;
}

// A fraction after whole units, separated by blanks or a dash: " 1/2", "-1/2".
std::optional<double> TrailingFraction(Scanner& in) {
    const std::size_t mark = in.Mark();
    const bool spaced = in.SkipSpace();
    if (in.Take(L'-')) {
        in.SkipSpace();
    } else if (!spaced) {
        return std::nullopt;
    }
    if (IsDigit(in.Peek())) {
        if (const auto fraction = Fraction(in)) {
            return fraction;
        }
    }
    in.Reset(mark);
    return std::nullopt;
}

// A number, a fraction or whole units and a fraction; empty when none is there.
std::optional<double> Amount(Scanner& in) {
    const std::size_t mark = in.Mark();
    bool isWhole = false;
    const auto number = Number(in, &isWhole);
    if (!number) {
        return std::nullopt;
    }
    if (isWhole && in.Peek() == L'/') {
        in.Reset(mark);
        return Fraction(in);
    }
    if (isWhole) {
        if (const auto fraction = TrailingFraction(in)) {
            return *number + *fraction;
        }
    }
    return number;
}

// The inch mark that may follow an amount of inches, with blanks before it.
void SkipInchMark(Scanner& in) {
    const std::size_t mark = in.Mark();
    in.SkipSpace();
    if (!in.Take(L'"')) {
        in.Reset(mark);
    }
}

// Feet and inches, or inches alone.
std::optional<double> Length(Scanner& in) {
    const auto first = Amount(in);
    if (!first) {
        return std::nullopt;
    }
    const std::size_t afterAmount = in.Mark();
    in.SkipSpace();
    if (!in.Take(L'\'')) {
        in.Reset(afterAmount);
        SkipInchMark(in);
        return first;
    }
    const double feet = *first * kInchesPerFoot;
    in.SkipSpace();
    if (in.AtEnd()) {
        return feet;
    }
    if (in.Take(L'-')) {
        in.SkipSpace();
    }
    const auto inches = Amount(in);
    if (!inches) {
        return std::nullopt;
    }
    SkipInchMark(in);
    return feet + *inches;
}

} // namespace

std::optional<double> ParseDistance(std::wstring_view text) {
    Scanner in(text);
    in.SkipSpace();
    const bool negative = in.Take(L'-');
    if (!negative) {
        in.Take(L'+');
    }
    const auto length = Length(in);
    in.SkipSpace();
    if (!length || !in.AtEnd() || !std::isfinite(*length)) {
        return std::nullopt;
    }
    return negative ? -*length : *length;
}

} // namespace zorn::units
