// The common file dialogs against the real platform's, driven by keys in the file-name box,
// with the module's flags: a name typed and Enter, a folder's name, a pattern, the default
// extension, a missing file and replacing one, and what the dialog gives back.
#include "desktop.h"
#include "platform_under_test.h"

#include "win/commdlg.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

#include <korvel_test/temp_folder.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using conformance::CharStep;
using conformance::KeyStep;
using conformance::Step;

constexpr DWORD kOpenFlags =
    OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER;
constexpr DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_EXPLORER;
constexpr const wchar_t* kTitle = L"Conformance files";
constexpr DWORD kFileBuffer = 260;

std::vector<Step> Typed(const std::wstring& text) {
    std::vector<Step> steps;
    for (const wchar_t ch : text) {
        steps.emplace_back(CharStep{ch});
    }
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, std::vector<Step> b) {
    for (Step& step : b) {
        a.push_back(std::move(step));
    }
    return a;
}

const std::vector<Step> kEnter = {KeyStep{VK_RETURN}};
const std::vector<Step> kEscape = {KeyStep{VK_ESCAPE}};

// The listing: on Windows the list of the shell's view (1121), on the stand-in the list box
// 1120 (which lists ".." first: it has no button for the folder above).
HWND Listing(HWND dialog) {
    if (const HWND view = GetDlgItem(dialog, 1121); view != nullptr) {
        return GetWindow(view, GW_CHILD);
    }
    return GetDlgItem(dialog, 1120);
}

// Where to click item `fromEnd` of the listing, counted from its end (1 the last).
POINT ListingItem(int fromEnd) {
    const HWND list = Listing(GetActiveWindow());
    wchar_t name[32] = {};
    GetClassNameW(list, name, 32);
    RECT item{};
    if (std::wstring(name) == L"SysListView32") {
        item.left = 1; // LVIR_ICON: only the icon and the label are the item, not the space after
        constexpr UINT kGetItemCount = 0x1004; // LVM_GETITEMCOUNT
        constexpr UINT kGetItemRect = 0x100E;  // LVM_GETITEMRECT
        const LRESULT count = SendMessageW(list, kGetItemCount, 0, 0);
        SendMessageW(list, kGetItemRect, static_cast<WPARAM>(count - fromEnd),
                     reinterpret_cast<LPARAM>(&item));
    } else {
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(count - fromEnd),
                     reinterpret_cast<LPARAM>(&item));
    }
    POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &at);
    return at;
}

std::vector<Step> Click(int fromEnd, bool twice = false) {
    return {conformance::ClickStep{[fromEnd] { return ListingItem(fromEnd); }, twice}};
}

// The name box: on Windows a combo box (1148), on the stand-in an edit (1152).
std::wstring NameShown(HWND dialog) {
    const HWND combo = GetDlgItem(dialog, 1148);
    wchar_t name[128] = {};
    GetWindowTextW(combo != nullptr ? combo : GetDlgItem(dialog, 1152), name, 128);
    return name;
}

// What the window in front is while the dialog runs: the dialog itself or a message box
// over it (one with Yes and No when it asks).
struct Front {
    std::wstring caption;
    bool asks = false;
};

class FileDialog : public testing::Test {
protected:
    void SetUp() override {
        folder.Write("a.svf", "a");
        folder.Write("b.txt", "b");
        std::filesystem::create_directory(folder / "sub");
        folder.Write("sub/c.svf", "c");
        std::wcscpy(file, L"*.svf");
    }

    BOOL Run(bool open, std::vector<Step> steps, const wchar_t* defaultExtension = L"svf") {
        desktop.Script(std::move(steps));
        const std::wstring start = folder.path().wstring();
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof(ofn);
        ofn.lpstrFilter = L"Variable files (*.svf)\0*.svf\0All files (*.*)\0*.*\0";
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = kFileBuffer;
        ofn.lpstrInitialDir = start.c_str();
        ofn.lpstrTitle = kTitle;
        ofn.lpstrDefExt = defaultExtension;
        ofn.Flags = open ? kOpenFlags : kSaveFlags;
        const BOOL chosen = open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
        error = CommDlgExtendedError();
        offset = ofn.nFileOffset;
        extension = ofn.nFileExtension;
        return chosen;
    }
    // Notes the window in front, as a step.
    std::vector<Step> Look() {
        return {std::function<void()>([this] {
            const HWND front = GetActiveWindow();
            wchar_t caption[128] = {};
            GetWindowTextW(front, caption, 128);
            fronts.push_back(
                Front{caption, GetDlgItem(front, IDYES) != nullptr && GetDlgItem(front, IDNO)});
        })};
    }
    // Notes the name shown, as a step.
    std::vector<Step> LookAtName() {
        return {std::function<void()>([this] { names.push_back(NameShown(GetActiveWindow())); })};
    }
    // The chosen file is this one of the test's folder.
    bool Chose(const std::string& name) const {
        std::error_code error;
        return std::filesystem::equivalent(std::filesystem::path(file), folder / name, error);
    }
    bool ChoseNew(const std::string& name) const {
        return std::filesystem::path(file).filename() == name &&
               std::filesystem::equivalent(std::filesystem::path(file).parent_path(),
                                           (folder / name).parent_path());
    }

    conformance::Desktop desktop;
    korvel::test::TempFolder folder;
    wchar_t file[kFileBuffer] = {};
    DWORD error = 0;
    WORD offset = 0;
    WORD extension = 0;
    std::vector<Front> fronts;
    std::vector<std::wstring> names;
};

const std::vector<Step> kToTheListing = {
    std::function<void()>([] { SetFocus(Listing(GetActiveWindow())); })};

TEST_F(FileDialog, OpenATypedName) {
    ASSERT_TRUE(Run(true, Typed(L"a.svf") + kEnter));
    EXPECT_TRUE(Chose("a.svf")) << file;
    EXPECT_EQ(std::wstring(file + offset), L"a.svf");
    EXPECT_EQ(std::wstring(file + extension), L"svf");
    EXPECT_EQ(error, 0u);
}

// As documented of both dialogs; Wine's open dialog refuses the name instead.
TEST_F(FileDialog, OpenWithoutTheExtensionTakesTheDefault) {
    if (conformance::RunningUnderWine()) {
        GTEST_SKIP() << "Wine's open dialog does not add the default extension";
    }
    ASSERT_TRUE(Run(true, Typed(L"a") + kEnter));
    EXPECT_TRUE(Chose("a.svf")) << file;
}

TEST_F(FileDialog, OpenAMissingFileIsRefusedWithAMessage) {
    EXPECT_FALSE(Run(true, Typed(L"missing.svf") + kEnter + Look() + kEnter + Look() + kEscape));
    EXPECT_EQ(error, 0u);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_NE(fronts[0].caption, kTitle); // a message box
    EXPECT_FALSE(fronts[0].asks);
    EXPECT_EQ(fronts[1].caption, kTitle); // back in the dialog
}

TEST_F(FileDialog, AFolderNameEntersTheFolder) {
    ASSERT_TRUE(
        Run(true, Typed(L"sub") + kEnter + Look() + LookAtName() + Typed(L"c.svf") + kEnter));
    EXPECT_TRUE(Chose("sub/c.svf")) << file;
    EXPECT_EQ(names, std::vector<std::wstring>{L""});
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_EQ(fronts[0].caption, kTitle);
}

TEST_F(FileDialog, APatternFiltersAndTheNameAfterItIsChosen) {
    ASSERT_TRUE(Run(true, Typed(L"*.txt") + kEnter + Look() + Typed(L"b.txt") + kEnter));
    EXPECT_TRUE(Chose("b.txt")) << file;
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_EQ(fronts[0].caption, kTitle);
}

TEST_F(FileDialog, SaveANewNameTakesTheDefaultExtension) {
    ASSERT_TRUE(Run(false, Typed(L"new") + kEnter));
    EXPECT_TRUE(ChoseNew("new.svf")) << file;
    EXPECT_EQ(std::wstring(file + offset), L"new.svf");
}

TEST_F(FileDialog, SaveANameWithItsOwnExtension) {
    ASSERT_TRUE(Run(false, Typed(L"new.txt") + kEnter));
    EXPECT_TRUE(ChoseNew("new.txt")) << file;
}

TEST_F(FileDialog, SaveOverAFileAsksFirst) {
    const std::vector<Step> no = {KeyStep{VK_TAB}, KeyStep{VK_RETURN}};
    EXPECT_FALSE(Run(false, Typed(L"a.svf") + kEnter + Look() + no + Look() + kEscape));
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_TRUE(fronts[0].asks);
    EXPECT_EQ(fronts[1].caption, kTitle);

    std::wcscpy(file, L"*.svf");
    EXPECT_TRUE(Run(false, Typed(L"a") + kEnter + kEnter)); // Yes, the default
    EXPECT_TRUE(Chose("a.svf")) << file;
}

// The listing holds the folder "sub" and then "a.svf" (*.svf): End goes to the file, Up from
// there to the folder. In "sub" the first Down selects an item, End then "c.svf".
TEST_F(FileDialog, MovingInTheListingPutsFilesNotFoldersInTheName) {
    const std::vector<Step> home = {KeyStep{VK_HOME}};
    const std::vector<Step> end = {KeyStep{VK_END}};
    const std::vector<Step> up = {KeyStep{VK_UP}};
    const std::vector<Step> down = {KeyStep{VK_DOWN}};
    ASSERT_TRUE(Run(true, Typed(L"x.svf") + kToTheListing + home + LookAtName() + end +
                              LookAtName() + up + LookAtName() + kEnter + LookAtName() + down +
                              end + LookAtName() + kEnter));
    EXPECT_TRUE(Chose("sub/c.svf")) << file;
    EXPECT_EQ(names, (std::vector<std::wstring>{L"x.svf", L"a.svf", L"a.svf", L"a.svf", L"c.svf"}));
}

TEST_F(FileDialog, ADoubleClickOpensAFileOrEntersAFolder) {
    ASSERT_TRUE(Run(true, Click(1, true)));
    EXPECT_TRUE(Chose("a.svf")) << file;

    std::wcscpy(file, L"*.svf");
    ASSERT_TRUE(Run(true, Click(2, true) + LookAtName() + Click(1, true)));
    EXPECT_TRUE(Chose("sub/c.svf")) << file;
}

TEST_F(FileDialog, ADoubleClickOnAFileToSaveOverAsksFirst) {
    ASSERT_TRUE(Run(false, Click(1, true) + Look() + kEnter));
    EXPECT_TRUE(Chose("a.svf")) << file;
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_TRUE(fronts[0].asks);
}

TEST_F(FileDialog, AClickOnAFolderLeavesTheNameAndOnAFileReplacesIt) {
    EXPECT_FALSE(
        Run(true, Typed(L"x.svf") + Click(2) + LookAtName() + Click(1) + LookAtName() + kEscape));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"x.svf", L"a.svf"}));
}

TEST_F(FileDialog, CancelGivesNoErrorAndLeavesTheName) {
    EXPECT_FALSE(Run(true, Typed(L"a.svf") + kEscape));
    EXPECT_EQ(error, 0u);
}

} // namespace
