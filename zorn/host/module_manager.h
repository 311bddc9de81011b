// The loaded modules: their records, their application ids and their lifetime.
#pragma once

#include "ixrx.h"
#include "win/types.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorn {

struct ModuleInfo {
    std::wstring name; // the file name without its ending
    std::wstring path;
    bool unlocked = false;
    bool multiDocAware = false;
};

enum class UnloadResult { Unloaded, NotLoaded, Locked, Busy };

class ModuleManager {
public:
    static ModuleManager& Instance();

    void SetFolder(const std::filesystem::path& folder);
    bool Load(const std::wstring& nameOrPath);
    void SetLoadObserver(std::function<void(HMODULE)> observer);
    // UNLOAD: only a module that has unlocked itself, and none whose code is running.
    UnloadResult Unload(std::wstring_view name);
    void UnloadAll();
    std::vector<ModuleInfo> List() const;
    // The name of the module `appId`; empty for none.
    std::wstring NameOf(const void* appId) const;

    // The dynamic linker's calls; false for an id that names no loaded module.
    bool Unlock(const void* appId);
    bool MarkMultiDocAware(const void* appId);

private:
    struct Module;
    ModuleManager();
    ~ModuleManager();
    Module* Find(const void* appId) const;
    bool Start(std::unique_ptr<Module> module);
    void Stop(Module* module);

    std::vector<std::unique_ptr<Module>> modules_;
    std::function<void(HMODULE)> loadObserver_;
};

} // namespace zorn
