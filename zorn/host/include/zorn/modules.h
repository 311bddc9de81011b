// Loading and unloading the host's modules.
#pragma once

#include "win/types.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zorn {

// Where module names without a folder are found: the folder of the running program unless
// set otherwise.
void SetModuleFolder(const std::filesystem::path& folder);

// Loads a module by path, or by name from the module folder ("korvel" is "korvel.so"):
// the version handshake, then the load message. Every failure prints why and gives false;
// the host goes on.
bool LoadModule(const std::wstring& nameOrPath);

// Called with each library the host loads, as soon as it is loaded and before the module
// runs any of its code through the host; replaces the one set before (none: nothing called).
void OnModuleLoaded(std::function<void(HMODULE)> observer);

// Sends every loaded module the unload message, the last loaded first, and frees it.
void UnloadAllModules();

} // namespace zorn
