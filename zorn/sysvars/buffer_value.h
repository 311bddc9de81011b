// Between result buffers and the values that the variables hold.
#pragma once

#include "ixed.h"
#include "sysvar_def.h"

namespace zorn::vars {

// Reads `buffer` as a value for `def` by the host's type rules (see sysvars.h):
// IX_SETVAR_OK, or IX_SETVAR_TYPE for a type that does not fit (or a string without text).
// The value is not yet checked against the variable's rule.
IxSetVarError ValueFromBuffer(const SysVarDef& def, const ResultBuffer& buffer, Value* value);

// Writes `value` as the variable's own type into `buffer`, a text in host memory. False
// when that memory runs out or the value is not of the variable's kind.
bool BufferFromValue(const SysVarDef& def, const Value& value, ResultBuffer* buffer);

} // namespace zorn::vars
