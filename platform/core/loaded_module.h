// The platform's record of one loaded library.
#pragma once

#include "win/library.h"
#include "win/resource.h"

#include <string>

namespace platform {

struct LoadedModule {
    std::string path; // UTF-8, as given to dlopen; empty for the running program
    void* handle = nullptr;
    int references = 0;
    const res::Directory* resources = nullptr;
    const OrdinalTable* ordinals = nullptr;
};

// The record behind a handle, or null for a handle that is not (or no longer) loaded. A null
// handle stands for the running program.
LoadedModule* FindModule(HMODULE module);
LoadedModule& ProgramModule();
HMODULE ToHandle(LoadedModule& module);

// Loads the library at `path` (which names a file), or counts one more use of it.
LoadedModule* OpenModule(const std::string& path);
// Counts one use less; unloads at the last. False for an unknown handle.
bool CloseModule(HMODULE module);
LoadedModule* FindModuleByName(const std::string& fileName);

} // namespace platform
