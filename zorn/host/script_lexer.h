// The tokens of the host's script language: strings and numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zorn {

struct ScriptNumber {
    bool integral = false; // written without a decimal point or exponent
    long long integer = 0; // when integral
    double real = 0.0;     // always
};

// Each reader starts at `pos`, and on success leaves `pos` after the token. On failure it
// gives the reason as a host text number and leaves `pos` where the fault is.
using ScriptString = std::variant<std::wstring, unsigned>;
using ScriptNumberResult = std::variant<ScriptNumber, unsigned>;

void SkipBlanks(std::wstring_view text, std::size_t& pos);
// A string in double quotes, with the escapes \" \\ \n \r \t; `pos` at the opening quote.
ScriptString ReadScriptString(std::wstring_view text, std::size_t& pos);
// [+-]digits[.digits][e[+-]digits] or [+-].digits[...]; ends at a blank, ")" or the end.
ScriptNumberResult ReadScriptNumber(std::wstring_view text, std::size_t& pos);

} // namespace zorn
