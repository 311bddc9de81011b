/*
 * Keeps one record per open library in a map keyed by path, and hands out the record's address as
 * its HMODULE. OpenModule looks at how a file begins: a PE image is parsed into resources held in
 * memory, while any other file goes to dlopen and is asked for its resource function and ordinal
 * table. The running program has a record too, under the empty path, made on first use and kept
 * from then on. Uses are counted, and the CloseModule call that brings the count to zero drops the
 * record and then the library.
 */
#include "loaded_module.h"

#include "pe_image.h"

#include <dlfcn.h>
#include <link.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace platform {
namespace {

// A record's address serves as its handle, so the record must stay where it is while open; the map
// owns it through a unique_ptr and erasing the entry destroys it.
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
    // dlsym also searches the library's dependencies, so a hit counts only if its image has the
    // expected base. A null base, from a failed BaseOf, matches nothing and leaves the module
    // without exports.
    if (dladdr(symbol, &info) == 0 || info.dli_fbase != base) {
        return nullptr;
    }
    return symbol;
}

void ReadExports(LoadedModule& module, const void* base) {
    using DirectoryFn = const res::Directory* (*)();
    // The resource symbol is a function that must be called to get the directory, whereas the
    // ordinal symbol below is the table itself.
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
    // l_ld points at the dynamic section, which is mapped inside the library, so dladdr on it
    // names the library's own image.
    if (dladdr(reinterpret_cast<void*>(map->l_ld), &info) == 0) {
        return nullptr;
    }
    return info.dli_fbase;
}

// Resource libraries are small; a file beyond this is no resource library.
constexpr std::streamoff kMaxImageSize = 256 << 20;

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg give the file size. A file that did not open counts as -1 and
    // is refused with the oversized ones; the limit itself, 268435456 bytes, still passes.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0 || size > kMaxImageSize) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<pe::Resources> ReadResourceImage(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) {
        return nullptr;
    }
    const std::optional<pe::Image> image = pe::ReadImage(*bytes);
    if (!image || image->hasEntryPoint) {
        return nullptr;
    }
    // The image's spans point into bytes, which is freed on return. That works because Resources
    // copies the texts and items it keeps.
    return std::make_unique<pe::Resources>(*image);
}

} // namespace

bool IsImageFile(const std::string& path) {
    char start[2] = {};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than two bytes fails the read and so is no image.
    return in.read(start, 2) &&
           pe::LooksLikeImage({reinterpret_cast<const std::uint8_t*>(start), 2});
}

LoadedModule& ProgramModule() {
    // The initialiser runs once. The raw pointer is taken before the move empties module, and it
    // stays valid because CloseModule does not erase the record with the empty path.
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
        // The handle is only compared, not dereferenced, so an unknown value is answered with
        // null.
        if (reinterpret_cast<HMODULE>(module.get()) == handle) {
            return module.get();
        }
    }
    return nullptr;
}

LoadedModule* FindModuleByAddress(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fbase == nullptr) {
        return nullptr;
    }
    // Makes sure the program's record is in the map, so that an address in the program can match
    // it.
    ProgramModule();
    for (auto& [path, module] : Modules()) {
        if (module->handle != nullptr && BaseOf(module->handle) == info.dli_fbase) {
            return module.get();
        }
    }
    return nullptr;
}

LoadedModule* FindModuleByName(const std::string& fileName) {
    for (auto& [path, module] : Modules()) {
        // Either the whole path or its last part may match: "/opt/a/libx.so" is found by "libx.so"
        // too. Among equal file names the first in path order wins.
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
    // Paths are compared as text, so two spellings of one file get two records.
    auto found = Modules().find(path);
    if (found != Modules().end()) {
        ++found->second->references;
        return found->second.get();
    }
    auto module = std::make_unique<LoadedModule>();
    module->path = path;
    module->references = 1;
    if (IsImageFile(path)) {
        module->image = ReadResourceImage(path);
        // A failure here or in dlopen returns before the emplace, so no record is left behind.
        if (module->image == nullptr) {
            return nullptr;
        }
        module->resources = &module->image->directory();
    } else {
        module->handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module->handle == nullptr) {
            return nullptr;
        }
        ReadExports(*module, BaseOf(module->handle));
    }
    LoadedModule* raw = module.get();
    Modules().emplace(path, std::move(module));
    return raw;
}

bool CloseModule(HMODULE handle) {
    // Null stands for the program in FindModule but is refused here.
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
            // The record holds pointers into the library, so it goes first; its handle is copied
            // out because erase destroys it.
            void* dl = module->handle;
            Modules().erase(it);
            if (dl != nullptr) {
                dlclose(dl);
            }
        }
        return true;
    }
    return false;
}

} // namespace platform
