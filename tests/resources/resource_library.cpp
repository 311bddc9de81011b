/*
 * Loads the resource library once, into a static handle that the derived fixtures share.
 */
#include "resource_library.h"

#include "win/library.h"

#include <cstdlib>

HINSTANCE ResourceLibrary::library = nullptr;

void ResourceLibrary::SetUpTestSuite() {
    if (library != nullptr) {
        return;
    }
    const char* folder = std::getenv("KORVEL_BIN");
    ASSERT_NE(folder, nullptr) << "KORVEL_BIN names the folder of the built libraries";
    // The load below gives a bare file name, so the folder is set first.
    platform::SetHostModuleFolder(folder);
    library = LoadLibraryW(L"IxTreskoRes.dll");
    ASSERT_NE(library, nullptr);
}
