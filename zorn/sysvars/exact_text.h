// A variable's value in the exact text form that drawings and the profile keep.
#pragma once

#include "sysvar_def.h"

#include <optional>
#include <string>

namespace zorn::vars {

std::wstring FormatExact(const SysVarDef& def, const Value& value);
// The value that FormatExact wrote, of the variable's kind; not yet checked against its
// rule. Nothing for text of another form.
std::optional<Value> ParseExact(const SysVarDef& def, const std::wstring& text);

} // namespace zorn::vars
