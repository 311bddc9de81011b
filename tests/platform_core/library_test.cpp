/*
 * Exercises LoadLibraryW, GetProcAddress, FreeLibrary and GetModuleHandleExW over .so files, with
 * the error code left after a failure. A bare name is looked for in the folder given to
 * SetHostModuleFolder, a name with a folder at that place, and a .dll name leads to the .so file.
 * Uses of a library are counted across the process, so each test frees what it loads; a use left
 * over would keep the fixture loaded and upset the stale-handle checks of a later test.
 */
#include "win/library.h"

#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Holds the process-wide module folder for one scope, so that it is cleared even when an ASSERT
// leaves the test early. The destructor sets null and does not bring back an earlier folder, so
// these must not be nested.
class HostModuleFolder {
public:
    explicit HostModuleFolder(const char* folder) { platform::SetHostModuleFolder(folder); }
    ~HostModuleFolder() { platform::SetHostModuleFolder(nullptr); }
};

// Widens byte by byte without decoding, so the paths given must be ASCII.
std::wstring Wide(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

} // namespace

TEST(Library, BareNamesComeFromTheHostModuleFolderOnly) {
    // No folder is set yet, so the bare name finds nothing although the fixture exists.
    EXPECT_EQ(LoadLibraryW(L"CoreFixture.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    HostModuleFolder folder(CORE_FIXTURE_DIR);
    for (const wchar_t* name :
         {L"CoreFixture.dll", L"corefixture.DLL", L"CoreFixture.ocx", L"CoreFixture"}) {
        HMODULE m = LoadLibraryW(name);
        // Only the exact file name exists; a name in another case is another file here.
        if (std::wstring(name) == L"corefixture.DLL") {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(FreeLibrary(m));
    }
}

TEST(Library, NeverLoadsFromTheCurrentFolder) {
    const korvel::test::TempFolder temp;
    const fs::path& planted = temp.path();
    fs::copy_file(fs::path(CORE_FIXTURE_DIR) / "CoreFixture.so", planted / "Planted.so",
                  fs::copy_options::overwrite_existing);
    // The current folder belongs to the whole process. It is put back before the next load, and
    // the check in between is an EXPECT, which does not leave the test.
    const fs::path before = fs::current_path();
    fs::current_path(planted);
    EXPECT_EQ(LoadLibraryW(L"Planted.dll"), nullptr);
    fs::current_path(before);
    // With a folder the same file loads.
    HMODULE m = LoadLibraryW(Wide((planted / "Planted.dll").string()).c_str());
    EXPECT_NE(m, nullptr);
    FreeLibrary(m);
}

TEST(Library, ExportsByNameAndOrdinal) {
    HostModuleFolder folder(CORE_FIXTURE_DIR);
    HMODULE m = LoadLibraryW(L"CoreFixture.dll");
    ASSERT_NE(m, nullptr);
    using Fn = int (*)();
    // MAKEINTRESOURCEA carries the number in the pointer value itself. The fixture's table has 15
    // and 16 but not 17.
    auto fifteen = reinterpret_cast<Fn>(GetProcAddress(m, MAKEINTRESOURCEA(15)));
    auto sixteen = reinterpret_cast<Fn>(GetProcAddress(m, MAKEINTRESOURCEA(16)));
    auto byName = reinterpret_cast<Fn>(GetProcAddress(m, "FixtureByName"));
    ASSERT_NE(fifteen, nullptr);
    ASSERT_NE(sixteen, nullptr);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(fifteen(), 15);
    EXPECT_EQ(sixteen(), 16);
    EXPECT_EQ(byName(), 42);
    EXPECT_EQ(GetProcAddress(m, MAKEINTRESOURCEA(17)), nullptr);
    EXPECT_EQ(GetProcAddress(m, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    FreeLibrary(m);
}

TEST(Library, CountsUsesAndRefusesStaleHandles) {
    HostModuleFolder folder(CORE_FIXTURE_DIR);
    HMODULE first = LoadLibraryW(L"CoreFixture.dll");
    HMODULE second = LoadLibraryW(L"CoreFixture.dll");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Two loads gave one handle with two uses. This takes the count to one, so the exports still
    // resolve; the second call takes it to zero, and from then on the handle is refused.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(GetProcAddress(second, "FixtureByName"), nullptr);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetProcAddress(first, "FixtureByName"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Library, BadFilesAreRefused) {
    const korvel::test::TempFolder temp;
    const fs::path& bad = temp.path();
    // The file is found under its .so name but is no library, so the error is a bad format and not
    // a missing module.
    temp.Write("Junk.so", "junk");
    HostModuleFolder folder(bad.c_str());
    EXPECT_EQ(LoadLibraryW(L"Junk.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    EXPECT_EQ(LoadLibraryW(L""), nullptr);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
    // A folder in the place of a library is there but cannot be opened.
    fs::create_directory(bad / "Folder.so");
    fs::create_directory(bad / "Named.dll");
    // The first name leads to Folder.so and the second is that folder itself. Named.dll has no .so
    // beside it, so its error shows that the name is also tried as written.
    for (const char* name : {"Folder.dll", "Folder.so", "Named.dll"}) {
        EXPECT_EQ(LoadLibraryW(Wide((bad / name).string()).c_str()), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << name;
    }
    EXPECT_EQ(LoadLibraryW(Wide((bad / "Missing.dll").string()).c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(Library, TheModuleThatHoldsAnAddress) {
    HostModuleFolder folder(CORE_FIXTURE_DIR);
    HMODULE m = LoadLibraryW(L"CoreFixture.dll");
    ASSERT_NE(m, nullptr);
    // With the FROM_ADDRESS flag the name parameter carries an address, hence the cast.
    const auto code = reinterpret_cast<LPCWSTR>(GetProcAddress(m, "FixtureByName"));
    ASSERT_NE(code, nullptr);
    HMODULE found = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                       GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   code, &found));
    EXPECT_EQ(found, m);
    // Without UNCHANGED_REFCOUNT the library counts one use more.
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, code, &found));
    // The count was one after the load and two after the call above, so the library survives this
    // release and goes with the next.
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_NE(GetProcAddress(m, "FixtureByName"), nullptr);
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_EQ(GetProcAddress(m, "FixtureByName"), nullptr);
    // The program's own code gives the program; an address of no library gives nothing.
    static const int local = 0;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                       GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(&local), &found));
    EXPECT_EQ(found, GetModuleHandleW(nullptr));
    int onTheStack = 0;
    EXPECT_FALSE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                    reinterpret_cast<LPCWSTR>(&onTheStack), &found));
    // The variable still held the program's handle, so null here means the failed call cleared it.
    EXPECT_EQ(found, nullptr);
    // Without the address flag the parameter is a module name, and the fixture's last use was
    // released above.
    EXPECT_FALSE(GetModuleHandleExW(0, L"CoreFixture.dll", &found));
}
