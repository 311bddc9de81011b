/*
 * Reads the tokens of a script line: blanks, quoted strings and numbers. Each reader takes the
 * text and a position and moves the position past what it accepts. On failure it returns the id of
 * a message instead of a value; a string then leaves the position at the fault, a number leaves it
 * at the token's start.
 */
#include "script_lexer.h"

#include "command_words.h"
#include "zorn/escape_sequences.h"
#include "zorn/host_text_ids.h"

#include <charconv>
#include <cmath>

namespace zorn {
namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The extent of a number's text: sign, digits, one point, an exponent. Gives false when the
// shape is wrong; the caller then refuses the token.
bool ScanNumber(std::wstring_view text, std::size_t& end, bool& integral) {
    std::size_t i = end;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i, ++digits;
    }
    integral = true;
    if (i < text.size() && text[i] == L'.') {
        integral = false;
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i, ++digits;
        }
    }
    // Digits on either side of the point count together, so "5." and ".5" pass while "." and "-"
    // do not.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        integral = false;
        ++i;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return false;
        }
    }
    end = i;
    // The number must end at a blank, a closing parenthesis, a semicolon or the end of the text,
    // so "12abc" is refused rather than read as 12.
    return i == text.size() || IsBlank(text[i]) || text[i] == L')' || text[i] == L';';
}

} // namespace

void SkipBlanks(std::wstring_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
}

// Expects pos at the opening quote, which it skips without a test.
ScriptString ReadScriptString(std::wstring_view text, std::size_t& pos) {
    std::wstring value;
    std::size_t i = pos + 1; // past the opening quote
    while (i < text.size()) {
        const wchar_t c = text[i];
        if (c == L'"') {
            pos = i + 1;
            return value;
        }
        if (c == L'\\') {
            // A backslash as the last character has nothing to name and counts as a bad escape.
            const auto escaped = i + 1 < text.size() ? NamedEscape(text[i + 1]) : std::nullopt;
            if (!escaped) {
                pos = i;
                return text::kExprBadEscape;
            }
            value += *escaped;
            i += 2;
            continue;
        }
        value += c;
        ++i;
    }
    pos = i;
    return text::kExprUnclosedString;
}

ScriptNumberResult ReadScriptNumber(std::wstring_view text, std::size_t& pos) {
    std::size_t end = pos;
    bool integral = false;
    if (!ScanNumber(text, end, integral)) {
        return text::kExprBadNumber;
    }
    // The scanned text is ASCII; from_chars reads it without regard to the locale.
    std::string ascii;
    // from_chars accepts no leading plus, so "+12" is passed as "12"; a minus stays, as does a
    // sign in the exponent.
    for (std::size_t i = text[pos] == L'+' ? pos + 1 : pos; i < end; ++i) {
        ascii += static_cast<char>(text[i]);
    }
    ScriptNumber number;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    // A value outside the range of the real type, such as "1e999", is refused.
    if (std::from_chars(first, last, number.real).ec != std::errc() ||
        !std::isfinite(number.real)) {
        return text::kExprBadNumber;
    }
    // Whole digits too large for the integer type are kept as a real: integral turns false and
    // number.real still holds the value. "1e3" and "2.0" are real by their form.
    number.integral = integral && std::from_chars(first, last, number.integer).ec == std::errc();
    pos = end;
    return number;
}

} // namespace zorn
