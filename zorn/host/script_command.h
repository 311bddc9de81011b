// SCRIPT FILE: runs a host script, one line after the other, as if each were typed.
#pragma once

#include <string>

namespace zorn {

// Runs each line of the file (the argument as OPEN takes it) as a command line: setvar
// calls, ";" comments and commands. A line that cannot be run is reported with its number
// and the script goes on; QUIT ends it. A script cannot run another script.
void RunScript(const std::wstring& arguments);

} // namespace zorn
