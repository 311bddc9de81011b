// Which module's code the host is running: an entry point or a command handler. Commands
// that a module registers belong to it, so that nothing of a module outlives it.
#pragma once

namespace zorn {

// The application id of the innermost running module; null while only the host runs.
void* CurrentModule();
// True while `appId` has code on the stack (its entry point or one of its commands).
bool IsModuleRunning(const void* appId);

// Marks `appId` as running for the object's lifetime; contexts nest.
class ModuleContext {
public:
    explicit ModuleContext(void* appId);
    ~ModuleContext();
    ModuleContext(const ModuleContext&) = delete;
    ModuleContext& operator=(const ModuleContext&) = delete;
};

} // namespace zorn
