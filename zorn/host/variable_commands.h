// The command-line ways to read and set a system variable.
#pragma once

#include <string>
#include <string_view>

namespace zorn {

// Whether `name` (any case) names a variable. A name with a NUL in it names none, although
// the variable table, which takes C strings, would see only its part before the NUL.
bool IsVariableName(std::wstring_view name);

// SETVAR NAME shows the value; SETVAR NAME VALUE sets it (the value is the rest of the line,
// read as the variable's type; one pair of enclosing double quotes is removed).
void RunSetvar(const std::wstring& arguments);
// A variable's name typed as a command: alone it shows the value, with a value after it it
// sets the value as SETVAR does. False (the reason printed) for an unknown variable, or a
// value that cannot be read or is refused.
bool RunVariable(std::wstring_view name, std::wstring_view value);
// A (setvar "NAME" value) line. False (the reason printed) when it cannot be read, names no
// variable or its value is refused.
bool RunSetvarCall(std::wstring_view line);

} // namespace zorn
