/*
 * Carries out the two module commands by asking ModuleManager and turning its answers into host
 * messages. The listing works on a copy of the records; unloading leaves the decision to the
 * manager and prints one message per outcome.
 */
#include "module_commands.h"

#include "command_words.h"
#include "module_manager.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

namespace zorn {

void RunModules(const std::wstring&) {
    const auto modules = ModuleManager::Instance().List();
    if (modules.empty()) {
        PrintHostText(text::kNoModules);
        return;
    }
    PrintHostText(text::kModuleListHeader);
    for (const ModuleInfo& module : modules) {
        PrintHostText(module.unlocked ? text::kModuleListEntry : text::kModuleListEntryLocked,
                      module.name, module.path);
    }
}

void RunUnload(const std::wstring& arguments) {
    const auto name = ReadRequiredArgument(arguments, text::kUnloadUsage);
    if (!name) {
        return;
    }
    // The name is echoed as typed, so "draw.dll" is reported that way even though the record's
    // name is "draw".
    switch (ModuleManager::Instance().Unload(*name)) {
    case UnloadResult::Unloaded:
        PrintHostText(text::kModuleUnloaded, *name);
        break;
    case UnloadResult::NotLoaded:
        PrintHostText(text::kModuleNotLoaded, *name);
        break;
    case UnloadResult::Locked:
        PrintHostText(text::kModuleLocked, *name);
        break;
    case UnloadResult::Busy:
        PrintHostText(text::kModuleBusy, *name);
        break;
    }
}

} // namespace zorn
