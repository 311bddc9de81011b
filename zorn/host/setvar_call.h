// A (setvar "NAME" value) line of a host script.
#pragma once

#include "script_value.h"

#include <string>
#include <string_view>
#include <variant>

namespace zorn {

struct SetvarCall {
    std::wstring name;
    ScriptValue value;
};

// Reads `(setvar "NAME" value)` (the function name in any case, blanks anywhere between
// tokens, an optional "; comment" after it). The value is a number, a string or a quoted
// point list '(x y) or '(x y z). On failure, the reason as a host text number.
std::variant<SetvarCall, unsigned> ParseSetvarCall(std::wstring_view line);

} // namespace zorn
