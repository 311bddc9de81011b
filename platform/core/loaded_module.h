// The platform's record of one loaded library.
#pragma once

#include "pe_resources.h"
#include "win/library.h"
#include "win/resource.h"

#include <memory>
#include <string>

namespace platform {

// A library is either code (a shared object, opened with dlopen) or a resource-only PE
// image, read as data: it has no code to run and serves only its resources.
struct LoadedModule {
    std::string path;       // UTF-8, as given to dlopen; empty for the running program
    void* handle = nullptr; // null for a PE image
    std::unique_ptr<pe::Resources> image;
    int references = 0;
    const res::Directory* resources = nullptr;
    const OrdinalTable* ordinals = nullptr;
};

// The record behind a handle, or null for a handle that is not (or no longer) loaded. A null
// handle stands for the running program.
LoadedModule* FindModule(HMODULE module);
LoadedModule& ProgramModule();
HMODULE ToHandle(LoadedModule& module);

// Loads the library at `path` (which names a file), or counts one more use of it. A PE
// image with code (an entry point) is refused: it cannot run here.
LoadedModule* OpenModule(const std::string& path);
// Counts one use less; unloads at the last. False for an unknown handle.
bool CloseModule(HMODULE module);
LoadedModule* FindModuleByName(const std::string& fileName);
// The loaded code library (or the running program) whose image holds `address`; null for an
// address of no library loaded here.
LoadedModule* FindModuleByAddress(const void* address);
// True for a file that begins as a PE image does.
bool IsImageFile(const std::string& path);

} // namespace platform
