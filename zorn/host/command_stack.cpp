/*
 * Keeps the modules' commands in one vector. registerCommand checks the names and then stores the
 * entry with the module that CurrentModule gives as its owner. The command line looks an entry up
 * with Find and runs its handler in that owner's context, and RemoveOwnedBy drops entries by the
 * same pointer.
 */
#include "command_stack.h"

#include "builtin_commands.h"
#include "command_words.h"
#include "module_context.h"
#include "rx_class.h"

#include <algorithm>

IxRxClass* IxEdCommandStack::desc() {
    static zorn::RxClass cls(L"IxEdCommandStack", zorn::RxObjectClass());
    return &cls;
}

namespace zorn {
namespace {

bool IsCommandName(const wchar_t* name) {
    if (name == nullptr || *name == L'\0') {
        return false;
    }
    const std::wstring_view text(name);
    return std::none_of(text.begin(), text.end(), IsBlank);
}

} // namespace

CommandStack& CommandStack::Instance() {
    static CommandStack stack;
    return stack;
}

IxRxClass* CommandStack::classOf() const {
    static RxClass cls(L"ZornCommandStack", IxEdCommandStack::desc());
    return &cls;
}

int CommandStack::registerCommand(const wchar_t* groupName, const wchar_t* globalName,
                                  const wchar_t* localName, std::int32_t, IxRxFunctionPtr handler,
                                  void*, int, HINSTANCE, IxEdCommand** command) {
    if (command != nullptr) {
        *command = nullptr; // the host hands out no command objects
    }
    if (groupName == nullptr || handler == nullptr || !IsCommandName(globalName)) {
        return kCommandInvalidInput;
    }
    const bool hasLocal = localName != nullptr && *localName != L'\0';
    if (hasLocal && !IsCommandName(localName)) {
        return kCommandInvalidInput;
    }
    const std::wstring local = hasLocal ? localName : globalName;
    // The command line tries built-in commands first, so a module command of such a name could not
    // be reached by it.
    if (FindBuiltin(globalName) != nullptr || FindBuiltin(local) != nullptr) {
        return kCommandReserved;
    }
    // The group must match exactly but the name in any case: LINE after line in group DRAW is a
    // duplicate, while LINE in group Draw is accepted.
    const bool duplicate = std::any_of(commands_.begin(), commands_.end(), [&](const auto& c) {
        return c.group == groupName && SameName(c.globalName, globalName);
    });
    if (duplicate) {
        return kCommandDuplicate;
    }
    commands_.push_back({groupName, globalName, local, handler, CurrentModule()});
    return kCommandOk;
}

int CommandStack::removeCommandGroup(const wchar_t* groupName) {
    if (groupName == nullptr) {
        return kCommandInvalidInput;
    }
    const auto removed =
        std::erase_if(commands_, [&](const auto& c) { return c.group == groupName; });
    return removed > 0 ? kCommandOk : kCommandGroupNotFound;
}

std::optional<RegisteredCommand> CommandStack::Find(std::wstring_view name, bool globalOnly) const {
    // Searching from the back lets the newest registration win; once it is removed, an older one
    // of that name is found again.
    const auto match = std::find_if(commands_.rbegin(), commands_.rend(), [&](const auto& c) {
        return SameName(c.globalName, name) || (!globalOnly && SameName(c.localName, name));
    });
    if (match == commands_.rend()) {
        return std::nullopt;
    }
    // Given as a copy, which stays valid when the running handler adds or removes commands.
    return *match;
}

void CommandStack::RemoveOwnedBy(const void* owner) {
    std::erase_if(commands_, [&](const auto& c) { return c.owner == owner; });
}

} // namespace zorn
