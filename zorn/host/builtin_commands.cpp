/*
 * Maps the words of the host's own commands to handlers and prints the list of commands.
 * FindBuiltin searches one constant table: the command line asks it before it looks among the
 * modules' commands, and CommandStack asks it to refuse a registration under a built-in name. HELP
 * prints from a second list, of text numbers, so a new command needs an entry in both.
 */
#include "builtin_commands.h"

#include "command_stack.h"
#include "command_words.h"
#include "drawing_commands.h"
#include "module_commands.h"
#include "module_manager.h"
#include "script_command.h"
#include "variable_commands.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/session.h"

#include <algorithm>
#include <iterator>

namespace zorn {
namespace {

void RunQuit(const std::wstring&) {
    RequestQuit();
}

// Declared ahead because the table below needs its address.
void RunHelp(const std::wstring&);

constexpr BuiltinCommand kCommands[] = {
    {L"SETVAR", RunSetvar}, {L"MODULES", RunModules}, {L"UNLOAD", RunUnload},
    {L"OPEN", RunOpen},     {L"SAVE", RunSave},       {L"QUIT", RunQuit},
    {L"EXIT", RunQuit},     {L"SCRIPT", RunScript},   {L"HELP", RunHelp},
    {L"?", RunHelp},
};

// The host's commands in the order a new user needs them, then the modules' commands by
// the names that the user types.
constexpr unsigned kCommandLines[] = {
    text::kCommandSetvar, text::kCommandVariable, text::kCommandSetvarCall, text::kCommandOpen,
    text::kCommandSave,   text::kCommandScript,   text::kCommandModules,    text::kCommandUnload,
    text::kCommandHelp,   text::kCommandQuit,
};

void RunHelp(const std::wstring&) {
    PrintHostText(text::kCommandsHeader);
    for (const unsigned line : kCommandLines) {
        PrintHostText(line);
    }
    // A command registered without a local name carries its global name here, so this column is
    // not empty.
    for (const RegisteredCommand& command : CommandStack::Instance().Commands()) {
        PrintHostText(text::kCommandOfModule, ToUpperName(command.localName),
                      ModuleManager::Instance().NameOf(command.owner));
    }
}

} // namespace

const BuiltinCommand* FindBuiltin(std::wstring_view name) {
    const auto found =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const BuiltinCommand& c) { return SameName(c.name, name); });
    return found == std::end(kCommands) ? nullptr : found;
}

} // namespace zorn
