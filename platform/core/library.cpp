/*
 * Offers the Windows module calls on top of shared objects and PE resource images. LoadLibraryW
 * turns a Windows file name into a path, searches two folders if the name has none, and has
 * platform::OpenModule open the file; the other calls get from a handle, name or address back to
 * the LoadedModule record. Failures in loading, freeing and GetProcAddress leave a code in
 * lastError, while GetModuleHandleW and GetModuleFileNameW set none themselves.
 */
#include "win/library.h"

#include "loaded_module.h"
#include "platform/utf8.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// One per thread, so a failure in one thread does not replace the code another is about to read.
thread_local DWORD lastError = ERROR_SUCCESS;

// A static inside a function is built on first use, so the setting also works during the start-up
// of other static objects. Empty means not set.
std::string& HostModuleFolderSetting() {
    static std::string folder;
    return folder;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ProgramPath() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminator, so the string is built from the returned count; a failure
    // gives an empty path.
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string ProgramFolder() {
    return FolderOf(ProgramPath());
}

std::string HostModuleFolder() {
    return HostModuleFolderSetting().empty() ? ProgramFolder() : HostModuleFolderSetting();
}

// The folder of the library that holds `address` (code of the caller).
std::string FolderOfCaller(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == 0) {
        return ProgramFolder();
    }
    const std::string name = info.dli_fname;
    // A bare name tells no folder, so the program's folder stands in for it.
    if (name.find('/') == std::string::npos) {
        return ProgramFolder();
    }
    return FolderOf(name);
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "x.dll" and "x.ocx" stand for "x.so"; a name without an ending gets ".so".
std::string PlatformFileName(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "/opt/v1.2/tool" has no ending and becomes
    // "/opt/v1.2/tool.so".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return name + ".so";
    }
    std::string ending = name.substr(dot);
    for (char& c : ending) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only the copied ending was lowered, so the rest keeps its case: "Tool.DLL" becomes
    // "Tool.so". Other endings stay as they are.
    if (ending == ".dll" || ending == ".ocx") {
        return name.substr(0, dot) + ".so";
    }
    return name;
}

HMODULE Load(const std::string& path) {
    platform::LoadedModule* module = platform::OpenModule(path);
    if (module == nullptr) {
        SetLastError(ERROR_BAD_FORMAT);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return platform::ToHandle(*module);
}

// A library is the file under its own name when that is a PE image (a resource-only
// library), or else the shared object that the name stands for.
std::string LibraryFile(const std::string& path) {
    return IsFile(path) && platform::IsImageFile(path) ? path : PlatformFileName(path);
}

// Makes the same choice of file as LoadFound, so a folder that passes this test is judged by the
// file that would be opened.
bool Exists(const std::string& path) {
    return IsFile(LibraryFile(path));
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

HMODULE LoadFound(const std::string& path) {
    const std::string file = LibraryFile(path);
    if (!IsFile(file)) {
        // A folder of the library's name is there, but cannot be opened as one.
        SetLastError(IsFolder(path) || IsFolder(file) ? ERROR_ACCESS_DENIED : ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return Load(file);
}

} // namespace

namespace platform {

void SetHostModuleFolder(const char* folder) {
    // Null clears the setting, after which HostModuleFolder falls back to the program's folder.
    HostModuleFolderSetting() = folder == nullptr ? std::string() : folder;
}

// Gives an empty string for an unknown module. Otherwise the pointer leads into the record's own
// path, so copy it if it has to outlast the record.
const char* ModulePath(HMODULE module) {
    LoadedModule* m = FindModule(module);
    return m == nullptr ? "" : m->path.c_str();
}

} // namespace platform

// Must not be inlined: the return address would then belong to an outer function, and the search
// could start in the wrong library's folder.
__attribute__((noinline)) HMODULE LoadLibraryW(LPCWSTR fileName) {
    const void* caller = __builtin_return_address(0);
    if (fileName == nullptr || fileName[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string given = platform::WideToUtf8(fileName);
    std::replace(given.begin(), given.end(), '\\', '/');
    // A name with a folder in it, relative ones included, is taken as given and not searched for.
    if (given.find('/') != std::string::npos) {
        return LoadFound(given);
    }
    // Only the asking library's folder and the host's module folder: never the current one.
    for (const std::string& folder : {FolderOfCaller(caller), HostModuleFolder()}) {
        // An empty folder is skipped because it would turn the name into a path at the root. The
        // first folder that has the file wins, even if opening it then fails.
        if (!folder.empty() && Exists(folder + "/" + given)) {
            return LoadFound(folder + "/" + given);
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL SetDllDirectoryW(LPCWSTR folder) {
    // The converted string lives until the call ends, which is enough because SetHostModuleFolder
    // copies it.
    platform::SetHostModuleFolder(folder == nullptr ? nullptr
                                                    : platform::WideToUtf8(folder).c_str());
    return TRUE;
}

BOOL FreeLibrary(HMODULE module) {
    if (!platform::CloseModule(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    platform::LoadedModule* m = platform::FindModule(module);
    if (m == nullptr || procName == nullptr) {
        SetLastError(m == nullptr ? ERROR_INVALID_HANDLE : ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // A pointer value that fits in 16 bits is an ordinal and not an address, so this test must
    // come before anything reads procName as text.
    if (IS_INTRESOURCE(procName)) {
        const WORD ordinal = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(procName));
        // Ordinals come only from the module's own table; a module without one fails every lookup
        // by number.
        if (m->ordinals != nullptr) {
            for (std::size_t i = 0; i < m->ordinals->count; ++i) {
                if (m->ordinals->entries[i].ordinal == ordinal) {
                    return m->ordinals->entries[i].function;
                }
            }
        }
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // A resource library has no code; dlsym of a null handle would search everything.
    void* symbol = m->handle == nullptr ? nullptr : dlsym(m->handle, procName);
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (moduleName == nullptr) {
        return platform::ToHandle(platform::ProgramModule());
    }
    const std::string name = platform::WideToUtf8(moduleName);
    // The name is tried as given first and then as the shared object it stands for, so "tool.dll"
    // also finds "tool.so". This function itself adds no reference.
    platform::LoadedModule* m = platform::FindModuleByName(name);
    if (m == nullptr) {
        m = platform::FindModuleByName(PlatformFileName(name));
    }
    return m == nullptr ? nullptr : platform::ToHandle(*m);
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module) {
    // Supports only the lookup by address, where moduleName is not text but an address inside the
    // module.
    if (module == nullptr || (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *module = nullptr;
    platform::LoadedModule* m = platform::FindModuleByAddress(moduleName);
    if (m == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    // Unless the flag forbids it, the caller gains a reference. A record with an empty path, which
    // GetModuleFileNameW takes for the program itself, is not counted.
    if ((flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) == 0 && !m->path.empty()) {
        ++m->references;
    }
    *module = platform::ToHandle(*m);
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    platform::LoadedModule* m = platform::FindModule(module);
    if (m == nullptr || fileName == nullptr || size == 0) {
        return 0;
    }
    const std::wstring wide = platform::Utf8ToWide(m->path.empty() ? ProgramPath() : m->path);
    // Leaves room for the terminator: with size 5, "/a/b.so" is stored as "/a/b" and 4 is
    // returned.
    const std::size_t n = std::min<std::size_t>(wide.size(), size - 1);
    std::copy_n(wide.data(), n, fileName);
    fileName[n] = 0;
    return static_cast<DWORD>(n);
}

DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD error) {
    lastError = error;
}
