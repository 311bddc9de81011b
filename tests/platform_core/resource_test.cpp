/*
 * Checks how texts, menus and dialogs are found in a loaded library and in the running program.
 * The program declares a small directory of its own, and the fixture loads a library that shares
 * one text id with it. Lookups through a handle see that module alone, while CString::LoadString
 * tries the current resource handle first and then the program.
 */
#include "afx/cstring.h"
#include "afx/module_state.h"
#include "win/library.h"
#include "win/resource.h"

#include <gtest/gtest.h>

namespace {

// The running program's own resources, standing for the host's.
const platform::res::StringEntry hostStrings[] = {
    {250, L"host text 250"},
    {999, L"host only"},
};
// The count must match the array above.
const platform::res::Directory hostDirectory = {hostStrings, 2, nullptr, 0};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetHostModuleFolder(CORE_FIXTURE_DIR);
        library = LoadLibraryW(L"CoreFixture.dll");
        ASSERT_NE(library, nullptr);
    }
    void TearDown() override {
        // The program becomes the current resource module again before the library is freed, so no
        // later lookup uses a freed handle.
        AfxSetResourceHandle(AfxGetInstanceHandle());
        FreeLibrary(library);
        platform::SetHostModuleFolder(nullptr);
    }
    HMODULE library = nullptr;
};

} // namespace

KORVEL_DECLARE_RESOURCES(hostDirectory)

TEST_F(Fixture, LoadStringCopiesCutsAndReports) {
    wchar_t buffer[64];
    EXPECT_EQ(LoadStringW(library, 17, buffer, 64), 15);
    EXPECT_STREQ(buffer, L"fixture text 17");
    // Five units hold four characters and the terminator.
    EXPECT_EQ(LoadStringW(library, 17, buffer, 5), 4);
    EXPECT_STREQ(buffer, L"fixt");
    EXPECT_EQ(LoadStringW(library, 18, buffer, 64), 0);
    EXPECT_STREQ(buffer, L"");
    const wchar_t* direct = nullptr;
    // With a size of 0 nothing is copied: the argument is taken as the address of a pointer, which
    // is set to the text itself.
    EXPECT_EQ(LoadStringW(library, 17, reinterpret_cast<LPWSTR>(&direct), 0), 15);
    EXPECT_STREQ(direct, L"fixture text 17");
}

TEST_F(Fixture, CurrentResourceHandleFirstThenTheHosts) {
    CString text;
    EXPECT_TRUE(text.LoadString(250));
    EXPECT_STREQ(text, L"host text 250");

    AfxSetResourceHandle(library);
    // Both modules have 250 and the library's wins; 999 is only in the program, so it is found
    // second.
    EXPECT_TRUE(text.LoadString(250));
    EXPECT_STREQ(text, L"fixture text 250: %s");
    EXPECT_TRUE(text.LoadString(999));
    EXPECT_STREQ(text, L"host only");
    EXPECT_FALSE(text.LoadString(12345));
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(177), RT_MENU), library);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(178), RT_MENU), nullptr);
}

TEST_F(Fixture, TypedLookups) {
    const platform::res::MenuTemplate* menu =
        platform::res::FindMenu(library, MAKEINTRESOURCEW(177));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->itemCount, 1u);
    EXPECT_EQ(menu->items[0].items[0].id, 32767u);
    // Number 177 is a menu here; the same number under another type must not match.
    EXPECT_EQ(platform::res::FindDialog(library, MAKEINTRESOURCEW(177)), nullptr);
    EXPECT_EQ(FindResourceW(library, L"named", RT_MENU), nullptr);
    EXPECT_EQ(LoadResource(library, reinterpret_cast<HRSRC>(this)), nullptr);
}
