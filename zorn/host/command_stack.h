// The commands that modules register, by group: the service under
// "ZORN_REGISTERED_COMMANDS".
#pragma once

#include "ixrx.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorn {

// Results of registerCommand and removeCommandGroup.
enum CommandStackResult : int {
    kCommandOk = 0,
    kCommandInvalidInput = 1,  // a null or blank name, a name with blanks, no handler
    kCommandDuplicate = 2,     // the group already has a command of that global name
    kCommandReserved = 3,      // a name of a built-in command
    kCommandGroupNotFound = 4, // removeCommandGroup of a group that has no commands
};

struct RegisteredCommand {
    std::wstring group;
    std::wstring globalName;
    std::wstring localName;
    IxRxFunctionPtr handler = nullptr;
    void* owner = nullptr; // the module that registered it
};

class CommandStack final : public IxEdCommandStack {
public:
    static CommandStack& Instance();

    IxRxClass* classOf() const override;
    // A null or empty local name stands for the global name.
    int registerCommand(const wchar_t* groupName, const wchar_t* globalName,
                        const wchar_t* localName, std::int32_t flags, IxRxFunctionPtr handler,
                        void* uiContext, int functionCode, HINSTANCE resourceInstance,
                        IxEdCommand** command) override;
    int removeCommandGroup(const wchar_t* groupName) override;

    // The command named `name` in any case, by its global name or (unless `globalOnly`)
    // its local one; the one registered last when several match.
    std::optional<RegisteredCommand> Find(std::wstring_view name, bool globalOnly) const;
    // Drops what a module left behind when it goes.
    void RemoveOwnedBy(const void* owner);
    std::size_t Count() const { return commands_.size(); }
    // In the order of their registration.
    const std::vector<RegisteredCommand>& Commands() const { return commands_; }

private:
    CommandStack() = default;
    std::vector<RegisteredCommand> commands_;
};

} // namespace zorn
