// Loading of dynamic libraries, as the platform does it, over dlopen.
//
// A name ending in ".dll" or ".ocx" names a resource-only PE image when the file of that
// name is one (it is read as data: its resources are served, it has no code, and an image
// with an entry point is refused), and otherwise stands for the same name ending in ".so",
// a shared object. A name without a folder is looked for only in the folder of the library
// that asks, then in the host's module folder (the folder of the running program unless the
// host sets another) — never in the current folder. A name with a folder is taken as it is.
// A missing library fails with ERROR_MOD_NOT_FOUND, a folder in its place with
// ERROR_ACCESS_DENIED, a file that is no library with ERROR_BAD_FORMAT.
#pragma once

#include "win/types.h"

// On Windows all of this is kernel32's own.
#ifndef _WIN32

using FARPROC = void(WINAPI*)();

HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
// By name, or by ordinal when `procName` is MAKEINTRESOURCEA(n).
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Null gives the running program itself.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The library whose code or data holds an address, as with GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
// (which `flags` must have; `moduleName` is then that address). One use more of the library,
// unless `flags` has GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
// Sets the host's module folder, searched after the asking library's own; null or "" restores
// the program's folder.
BOOL SetDllDirectoryW(LPCWSTR folder);

DWORD GetLastError();
void SetLastError(DWORD error);

#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

// A library serves exports by number through a table that it exports under this name.
namespace platform {
struct OrdinalExport {
    WORD ordinal;
    FARPROC function;
};
struct OrdinalTable {
    const OrdinalExport* entries;
    std::size_t count;
};
// Sets the host's module folder (a UTF-8 path); empty restores the program's own folder.
void SetHostModuleFolder(const char* folder);
// The UTF-8 path of a loaded library; empty for an unknown handle.
const char* ModulePath(HMODULE module);
} // namespace platform

#define KORVEL_ORDINAL_TABLE_SYMBOL "PlatformOrdinalTable"
#define KORVEL_DECLARE_ORDINAL_TABLE(entries)                                                      \
    extern "C" KORVEL_EXPORT const platform::OrdinalTable PlatformOrdinalTable = {                 \
        entries, sizeof(entries) / sizeof(entries[0])}

#endif
