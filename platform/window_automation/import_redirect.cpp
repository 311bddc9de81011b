/*
 * Walks the headers of a loaded module to its import descriptors, picks those of the library
 * without regard to case, and overwrites the address slot of the function whose name matches
 * exactly. Only calls that go through this module's table are redirected; other modules keep their
 * own. An address the module has already copied from the slot is not affected.
 */
#include "import_redirect.h"

#include <cstring>

namespace platform::ui {
namespace {

// Offsets in a mapped image count from its load address, which is what the module handle holds.
template <class T> T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

bool Replace(FARPROC* slot, FARPROC to) {
    DWORD old = 0;
    // The slot can lie on a read-only page, so the page is writable just for the write and then
    // gets its old protection back.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) {
        return false;
    }
    *slot = to;
    VirtualProtect(slot, sizeof *slot, old, &old);
    return true;
}

// Finds the function by its name in the lookup table (the address table is bound already).
bool RedirectIn(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& import, const char* function,
                FARPROC to) {
    auto* names = At<IMAGE_THUNK_DATA>(
        module, import.OriginalFirstThunk != 0 ? import.OriginalFirstThunk : import.FirstThunk);
    auto* slots = At<FARPROC>(module, import.FirstThunk);
    // Both tables run in parallel, the nth name belonging to the nth slot, so the two pointers
    // must advance together, also past imports by ordinal, which have no name to compare.
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
            continue;
        }
        const auto* byName =
            At<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
            return Replace(slots, to);
        }
    }
    return false;
}

} // namespace

bool RedirectImport(HMODULE module, const char* library, const char* function, FARPROC to) {
    if (module == nullptr) {
        return false;
    }
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = At<IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) {
        return false;
    }
    bool done = false;
    for (auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress);
         import->Name != 0; ++import) {
        if (_stricmp(At<const char>(module, import->Name), library) == 0) {
            // The call stands before "|| done" so that it runs for a further descriptor of the
            // same library even after one has succeeded.
            done = RedirectIn(module, *import, function, to) || done;
        }
    }
    return done;
}

} // namespace platform::ui
