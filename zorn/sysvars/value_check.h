// Whether a value of the right kind is one that the variable accepts.
#pragma once

#include "ixed.h"
#include "sysvar_def.h"

namespace zorn::vars {

// IX_SETVAR_OK, or why the value is refused: 21 a zero where none is allowed, 22 out of range
// (also a number that is not finite, a short beyond 16 bits, text of the wrong length or
// with an element that is no UTF-16 code unit), 23 a value of another kind.
IxSetVarError CheckValue(const SysVarDef& def, const Value& value);

} // namespace zorn::vars
