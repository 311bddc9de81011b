/*
 * Loads modules, keeps a record of each and ends them. Load obtains the library and fills a
 * record; Start rejects duplicates, looks up the two exports, runs the handshake and only then
 * adds the record and sends the load message. The record's address is the application id that
 * modules pass back, which is why records are held by pointer and stay put while the list grows. A
 * started module leaves through Stop, whether its start failed, a user unloaded it or the host is
 * closing.
 */
#include "module_manager.h"

#include "command_stack.h"
#include "command_words.h"
#include "handshake.h"
#include "ixrx_version.h"
#include "module_context.h"
#include "path_text.h"
#include "platform/utf8.h"
#include "win/fileapi.h"
#include "win/library.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/modules.h"

#include <algorithm>
#include <system_error>

namespace zorn {

// The address of this record serves as the module's application id, so it must not move or be
// copied while the module is loaded.
struct ModuleManager::Module {
    ModuleInfo info;
    std::filesystem::path canonicalPath;
    HMODULE handle = nullptr;
    IxRxEntryPointFn entry = nullptr;
};

namespace {

// The module's entry point; an exception that escapes it counts as a failure.
std::uint32_t CallEntry(IxRxEntryPointFn entry, std::uint32_t message, void* appId) {
    // The context spans the call, so commands registered inside belong to this module and Unload
    // reports it as busy.
    ModuleContext context(appId);
    try {
        return entry(message, appId);
    } catch (...) {
        return IXRX_RET_ERROR;
    }
}

// Resolves links where it can; on failure the path is used as given, so the duplicate test still
// has something to compare.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical;
}

// A path is made absolute, so that the platform knows one library by one name; a bare name
// is left to the platform's search of the module folder.
std::wstring LoadName(const std::wstring& nameOrPath) {
    if (nameOrPath.find_first_of(L"/\\") == std::wstring::npos) {
        return nameOrPath;
    }
    std::error_code error;
    auto absolute = std::filesystem::absolute(ToPath(nameOrPath), error);
    return error ? nameOrPath : FromPath(absolute.lexically_normal());
}

// The SDK declares the module's exports with the C calling convention, which the module's
// definitions share; GetProcAddress gives every export as one generic type, which says
// nothing of its convention.
template <class Fn> Fn Export(HMODULE handle, const char* name) {
    using Generic = void (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<Generic>(GetProcAddress(handle, name)));
}

// The upper 16 bits hold the major version and the lower 16 the minor: 0x00020005 is 2.5.
unsigned Major(std::uint32_t version) {
    return version >> 16;
}
unsigned Minor(std::uint32_t version) {
    return version & 0xFFFF;
}

// Whether the module passes the handshake; says why not.
bool PassesHandshake(IxRxGetApiVersionFn getApiVersion, const std::wstring& path) {
    // Each check gets a new nonce, so an answer from an earlier handshake is not reused.
    const HandshakeOutcome outcome = CheckHandshake(getApiVersion, NewHandshakeNonce());
    switch (outcome.result) {
    case HandshakeResult::Ok:
        return true;
    case HandshakeResult::WrongMajor:
        PrintHostText(text::kModuleWrongVersion, path, Major(outcome.moduleVersion),
                      Minor(outcome.moduleVersion), Major(kIxApiVersion), Minor(kIxApiVersion));
        return false;
    case HandshakeResult::WrongState:
        break;
    }
    PrintHostText(text::kModuleHandshakeFailed, path);
    return false;
}

// The file a loaded library came from.
std::wstring ModuleFileName(HMODULE handle) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(handle, name.data(), static_cast<DWORD>(name.size()));
        // On failure n is 0, which gives an empty name. A path of 300 characters does not fit the
        // first buffer of 260, so the loop doubles it to 520 and asks again.
        if (n + 1 < name.size()) { // a cut name fills the buffer
            name.resize(n);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

} // namespace

ModuleManager& ModuleManager::Instance() {
    static ModuleManager manager;
    return manager;
}

// Defined here, where Module is complete, because the list of unique pointers needs the full type
// to destroy its records. Destruction sends no unload message; UnloadAll does that.
ModuleManager::ModuleManager() = default;
ModuleManager::~ModuleManager() = default;

void ModuleManager::SetFolder(const std::filesystem::path& folder) {
    // A null argument restores the default search order of the platform, so an empty folder undoes
    // an earlier setting.
    SetDllDirectoryW(folder.empty() ? nullptr : folder.wstring().c_str());
}

bool ModuleManager::Load(const std::wstring& nameOrPath) {
    const HMODULE handle = LoadLibraryW(LoadName(nameOrPath).c_str());
    if (handle == nullptr) {
        // The error code is read before printing, since later calls may overwrite it.
        const bool missing = GetLastError() == ERROR_MOD_NOT_FOUND;
        PrintHostText(missing ? text::kModuleNotFound : text::kModuleNotLibrary, nameOrPath);
        return false;
    }
    // The observer hears of the library before Start examines it, so it is also told of duplicates
    // and of libraries that are then refused.
    if (loadObserver_) {
        loadObserver_(handle);
    }
    auto module = std::make_unique<Module>();
    module->handle = handle;
    const std::filesystem::path path = ToPath(ModuleFileName(handle));
    module->info.path = FromPath(path);
    module->info.name = FromPath(path.stem());
    module->canonicalPath = Canonical(path);
    return Start(std::move(module));
}

bool ModuleManager::Start(std::unique_ptr<Module> module) {
    // Loading the same library twice gives the same handle; the canonical path also catches one
    // file reached under two names.
    const bool duplicate = std::any_of(modules_.begin(), modules_.end(), [&](const auto& m) {
        return m->handle == module->handle || m->canonicalPath == module->canonicalPath;
    });
    if (duplicate) {
        // Gives back only the reference that this load added; the earlier record still holds its
        // own, so the running module stays mapped.
        FreeLibrary(module->handle);
        PrintHostText(text::kModuleAlreadyLoaded, module->info.name);
        return false;
    }
    module->entry = Export<IxRxEntryPointFn>(module->handle, IXRX_ENTRY_POINT_NAME);
    const auto getApiVersion = Export<IxRxGetApiVersionFn>(module->handle, IXRX_API_VERSION_NAME);
    // When both exports are missing, the entry point is the one reported.
    if (module->entry == nullptr || getApiVersion == nullptr) {
        FreeLibrary(module->handle);
        PrintHostText(module->entry == nullptr ? text::kModuleNoEntryPoint : text::kModuleNoVersion,
                      module->info.path,
                      module->entry == nullptr ? IXRX_ENTRY_POINT_NAME : IXRX_API_VERSION_NAME);
        return false;
    }
    if (!PassesHandshake(getApiVersion, module->info.path)) {
        FreeLibrary(module->handle);
        return false;
    }
    // The record exists before the load message, so that the module can unlock itself then.
    Module* started = modules_.emplace_back(std::move(module)).get();
    // The plain pointer stays valid even if the module loads others meanwhile and the list
    // reallocates, because the record itself does not move.
    const std::uint32_t result = CallEntry(started->entry, IXRX_INIT_APP_MSG, started);
    if (result != IXRX_RET_OK) {
        // Copied first, because Stop destroys the record. A module that failed to start still gets
        // the unload message and loses the commands it registered.
        const std::wstring name = started->info.name;
        Stop(started);
        PrintHostText(text::kModuleStartFailed, name, result);
        return false;
    }
    return true;
}

// The order matters: the module hears the unload message while its code is mapped and its id is
// still known, then its commands go, then the library, and the record last. The result of the
// unload message is ignored, so a module cannot prevent its removal here.
void ModuleManager::Stop(Module* module) {
    CallEntry(module->entry, IXRX_UNLOAD_APP_MSG, module);
    // A command whose module is gone would call into freed code.
    CommandStack::Instance().RemoveOwnedBy(module);
    FreeLibrary(module->handle);
    std::erase_if(modules_, [&](const auto& m) { return m.get() == module; });
}

void ModuleManager::SetLoadObserver(std::function<void(HMODULE)> observer) {
    loadObserver_ = std::move(observer);
}

UnloadResult ModuleManager::Unload(std::wstring_view name) {
    // Both forms of the name match: a module from "tools/draw.dll" answers to "draw" and to
    // "draw.dll". The first match in load order wins.
    const auto match = std::find_if(modules_.begin(), modules_.end(), [&](const auto& m) {
        return SameName(m->info.name, name) ||
               SameName(FromPath(ToPath(m->info.path).filename()), name);
    });
    if (match == modules_.end()) {
        return UnloadResult::NotLoaded;
    }
    Module* module = match->get();
    if (!module->info.unlocked) {
        return UnloadResult::Locked;
    }
    // Freeing a library whose code is still on the stack would leave the host returning into
    // unmapped memory.
    if (IsModuleRunning(module)) {
        return UnloadResult::Busy;
    }
    Stop(module);
    return UnloadResult::Unloaded;
}

// Takes the most recently loaded module first and skips the lock and busy tests of Unload. Each
// Stop removes its record, so the loop ends when the list is empty.
void ModuleManager::UnloadAll() {
    while (!modules_.empty()) {
        Stop(modules_.back().get());
    }
}

std::vector<ModuleInfo> ModuleManager::List() const {
    std::vector<ModuleInfo> list;
    for (const auto& module : modules_) {
        list.push_back(module->info);
    }
    return list;
}

std::wstring ModuleManager::NameOf(const void* appId) const {
    const Module* module = Find(appId);
    return module == nullptr ? std::wstring() : module->info.name;
}

// Compares addresses without reading through appId, so an id that names no record, null included,
// gives null.
ModuleManager::Module* ModuleManager::Find(const void* appId) const {
    const auto match = std::find_if(modules_.begin(), modules_.end(),
                                    [&](const auto& m) { return m.get() == appId; });
    return match == modules_.end() ? nullptr : match->get();
}

// Sets the flag that Unload requires; no method here clears it again, so a module stays unlocked
// until its record goes.
bool ModuleManager::Unlock(const void* appId) {
    Module* module = Find(appId);
    if (module != nullptr) {
        module->info.unlocked = true;
    }
    return module != nullptr;
}

bool ModuleManager::MarkMultiDocAware(const void* appId) {
    Module* module = Find(appId);
    if (module != nullptr) {
        module->info.multiDocAware = true;
    }
    return module != nullptr;
}

void SetModuleFolder(const std::filesystem::path& folder) {
    ModuleManager::Instance().SetFolder(folder);
}

bool LoadModule(const std::wstring& nameOrPath) {
    return ModuleManager::Instance().Load(nameOrPath);
}

void OnModuleLoaded(std::function<void(HMODULE)> observer) {
    ModuleManager::Instance().SetLoadObserver(std::move(observer));
}

void UnloadAllModules() {
    ModuleManager::Instance().UnloadAll();
}

} // namespace zorn
