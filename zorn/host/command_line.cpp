#include "zorn/command_line.h"

#include "afx/exception.h"
#include "builtin_commands.h"
#include "command_stack.h"
#include "command_words.h"
#include "module_context.h"
#include "variable_commands.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/profile.h"
#include "zorn/session.h"

namespace zorn {
namespace {

void RunModuleCommand(const RegisteredCommand& command) {
    ModuleContext context(command.owner);
    command.handler();
}

// A command word; "_NAME" asks for the command by its global name only, as a script that
// must work in every language does.
// False when the line could not be run; a command that ran reports its own troubles.
bool RunCommand(std::wstring_view word, std::wstring_view rest) {
    const bool globalOnly = word.size() > 1 && word.front() == L'_';
    const std::wstring_view name = globalOnly ? word.substr(1) : word;
    if (const BuiltinCommand* builtin = FindBuiltin(name)) {
        builtin->run(std::wstring(rest));
    } else if (const auto command = CommandStack::Instance().Find(name, globalOnly)) {
        if (!rest.empty()) {
            PrintHostText(text::kCommandTakesNoOptions, ToUpperName(name));
            return false;
        }
        RunModuleCommand(*command);
    } else if (IsVariableName(name)) {
        return RunVariable(name, rest);
    } else {
        PrintHostText(text::kUnknownCommand, std::wstring(word));
        return false;
    }
    return true;
}

bool RunLine(std::wstring_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == L';') {
        return true;
    }
    if (line.front() == L'(') {
        return RunSetvarCall(line);
    }
    const CommandWords words = SplitCommand(line);
    return RunCommand(words.command, words.rest);
}

bool RunGuarded(const std::wstring& line) {
    try {
        return RunLine(line);
    } catch (CException* e) {
        // The class library throws its exceptions by pointer; whoever catches one frees it.
        e->Delete();
        PrintHostText(text::kCommandFailed, std::wstring(SplitCommand(line).command));
    } catch (...) {
        // A command that fails must not take the host down; its first word names it.
        PrintHostText(text::kCommandFailed, std::wstring(SplitCommand(line).command));
    }
    return false;
}

} // namespace

bool RunScriptLine(const std::wstring& line) {
    return RunGuarded(line);
}

bool ExecuteCommandLine(const std::wstring& line) {
    if (QuitRequested()) {
        return false;
    }
    RunGuarded(line);
    // After every line, so that a host that is killed loses at most the line that ran.
    SaveProfile();
    return !QuitRequested();
}

std::wstring CurrentPrompt() {
    return L"Command: ";
}

} // namespace zorn
