#include "builtin_commands.h"

#include "command_words.h"
#include "drawing_commands.h"
#include "module_commands.h"
#include "script_command.h"
#include "variable_commands.h"
#include "zorn/session.h"

#include <algorithm>
#include <iterator>

namespace zorn {
namespace {

void RunQuit(const std::wstring&) {
    RequestQuit();
}

constexpr BuiltinCommand kCommands[] = {
    {L"SETVAR", RunSetvar}, {L"MODULES", RunModules}, {L"UNLOAD", RunUnload},
    {L"OPEN", RunOpen},     {L"SAVE", RunSave},       {L"QUIT", RunQuit},
    {L"EXIT", RunQuit},     {L"SCRIPT", RunScript},
};

} // namespace

const BuiltinCommand* FindBuiltin(std::wstring_view name) {
    const auto found =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const BuiltinCommand& c) { return SameName(c.name, name); });
    return found == std::end(kCommands) ? nullptr : found;
}

} // namespace zorn
