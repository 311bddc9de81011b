// The host's command line: what the displays feed it and where its output goes.
#pragma once

#include <functional>
#include <string>

namespace zorn {

// Runs one line typed at the prompt (a command, a variable's name, a (setvar ...) call or a
// ";" comment). Gives false once the user has asked to quit.
bool ExecuteCommandLine(const std::wstring& line);
// Runs one line of a script as ExecuteCommandLine runs a typed one, and leaves the profile
// to the end of the script. False when the line could not be run: it cannot be read, names
// no command or variable, or its value is refused (the reason is printed). A command that
// ran reports its own troubles.
bool RunScriptLine(const std::wstring& line);

// The prompt shown before input: "Command: " unless a command asks for something.
std::wstring CurrentPrompt();

// Every line the host prints goes to the sink; the default writes UTF-8 lines to standard
// output. A display installs its own (the terminal's command history).
using OutputSink = std::function<void(const std::wstring& line)>;
void SetOutputSink(OutputSink sink);
void PrintLine(const std::wstring& line);

} // namespace zorn
