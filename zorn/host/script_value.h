// A value written in the host's script language, and the result buffer that carries it.
#pragma once

#include "ixcore.h"
#include "script_lexer.h"

#include <string>
#include <vector>

namespace zorn {

struct ScriptValue {
    enum class Kind { Number, String, Point };
    Kind kind = Kind::Number;
    ScriptNumber number;       // Kind::Number
    std::wstring text;         // Kind::String
    std::vector<double> point; // Kind::Point: two or three coordinates
};

// The value in its own type, as a host script hands it over: an integer as a short when it
// fits 16 bits, else as a long when it fits 32, else as a real; other numbers as reals; a
// string as text; two coordinates as a 2D point, three as a 3D one. The variable decides
// what it accepts. A string's text points into `value`, which must outlive the buffer.
ResultBuffer ToResultBuffer(const ScriptValue& value);

} // namespace zorn
