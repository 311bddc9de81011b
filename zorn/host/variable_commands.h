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
// sets the value as SETVAR does.
void RunVariable(std::wstring_view name, std::wstring_view value);
// A (setvar "NAME" value) line.
void RunSetvarCall(std::wstring_view line);

} // namespace zorn
