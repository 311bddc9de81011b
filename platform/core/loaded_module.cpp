#include "loaded_module.h"

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <memory>

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<LoadedModule>>& Modules() {
    static std::map<std::string, std::unique_ptr<LoadedModule>> modules;
    return modules;
}

// A symbol counts only when the library itself defines it, not one that it depends on.
void* OwnSymbol(void* handle, const char* name, const void* base) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        return nullptr;
    }
    Dl_info info{};
    if (dladdr(symbol, &info) == 0 || info.dli_fbase != base) {
        return nullptr;
    }
    return symbol;
}

void ReadExports(LoadedModule& module, const void* base) {
    using DirectoryFn = const res::Directory* (*)();
    if (void* fn = OwnSymbol(module.handle, KORVEL_RESOURCE_SYMBOL, base)) {
        module.resources = reinterpret_cast<DirectoryFn>(fn)();
    }
    if (void* table = OwnSymbol(module.handle, KORVEL_ORDINAL_TABLE_SYMBOL, base)) {
        module.ordinals = static_cast<const OrdinalTable*>(table);
    }
}

// The library's load address, as dladdr reports it for the symbols it defines.
const void* BaseOf(void* handle) {
    struct link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        return nullptr;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(map->l_ld), &info) == 0) {
        return nullptr;
    }
    return info.dli_fbase;
}

} // namespace

LoadedModule& ProgramModule() {
    static LoadedModule* program = [] {
        auto module = std::make_unique<LoadedModule>();
        module->handle = dlopen(nullptr, RTLD_NOW);
        module->references = 1;
        ReadExports(*module, BaseOf(module->handle));
        LoadedModule* raw = module.get();
        Modules().emplace(std::string(), std::move(module));
        return raw;
    }();
    return *program;
}

HMODULE ToHandle(LoadedModule& module) {
    return reinterpret_cast<HMODULE>(&module);
}

LoadedModule* FindModule(HMODULE handle) {
    if (handle == nullptr) {
        return &ProgramModule();
    }
    for (auto& [path, module] : Modules()) {
        if (reinterpret_cast<HMODULE>(module.get()) == handle) {
            return module.get();
        }
    }
    return nullptr;
}

LoadedModule* FindModuleByName(const std::string& fileName) {
    for (auto& [path, module] : Modules()) {
        const std::size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!path.empty() && (path == fileName || name == fileName)) {
            return module.get();
        }
    }
    return nullptr;
}

LoadedModule* OpenModule(const std::string& path) {
    ProgramModule();
    auto found = Modules().find(path);
    if (found != Modules().end()) {
        ++found->second->references;
        return found->second.get();
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    auto module = std::make_unique<LoadedModule>();
    module->path = path;
    module->handle = handle;
    module->references = 1;
    ReadExports(*module, BaseOf(handle));
    LoadedModule* raw = module.get();
    Modules().emplace(path, std::move(module));
    return raw;
}

bool CloseModule(HMODULE handle) {
    if (handle == nullptr) {
        return false;
    }
    for (auto it = Modules().begin(); it != Modules().end(); ++it) {
        LoadedModule* module = it->second.get();
        if (reinterpret_cast<HMODULE>(module) != handle) {
            continue;
        }
        if (module->path.empty()) {
            return true; // the running program stays
        }
        if (--module->references == 0) {
            void* dl = module->handle;
            Modules().erase(it);
            dlclose(dl);
        }
        return true;
    }
    return false;
}

} // namespace platform
