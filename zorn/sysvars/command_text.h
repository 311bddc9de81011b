// A variable's value as the command line shows it and as a user types it there.
#pragma once

#include "sysvar_def.h"

#include <string>

namespace zorn::vars {

// See SysVars::Describe and SysVars::ParseTyped for the forms.
std::wstring DescribeValue(const SysVarDef& def, const Value& value);
bool ParseCommandInput(const SysVarDef& def, const std::wstring& text, ResultBuffer* buffer);

} // namespace zorn::vars
