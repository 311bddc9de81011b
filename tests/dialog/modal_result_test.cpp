// The browser run in this process, as the command runs it: how it ends and what it keeps.
#include "dialog/Korvel.h"
#include "module/ModuleState.h"
#include "module/ResourceScope.h"

#include "korvel_test/temp_folder.h"
#include "scripted_display.h"
#include "zorn/command_line.h"
#include "zorn/dialog_data.h"
#include "zorn/profile.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Key;
using uitest::KeyEvent;
using uitest::ScriptedDisplay;

class ModalResult : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::SetHostModuleFolder(KORVEL_BIN_DIR);
        resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
        ASSERT_NE(resourceLibrary, nullptr);
        // Dialog data for this run only: no profile is read or written.
        zorn::UseProfile({});
    }
    static void TearDownTestSuite() {
        FreeLibrary(resourceLibrary);
        resourceLibrary = nullptr;
        platform::SetHostModuleFolder(nullptr);
    }
    void SetUp() override {
        zorn::SetOutputSink([this](const std::wstring& line) { printed.push_back(line); });
        zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", L"earlier*");
        const std::string catalogue =
            "*EARLIER|Integer|Drawing|\"0\"\n\n*LATER|Real|Drawing|\"0\"\n\n";
        const std::filesystem::path path = folder.Write("korvel.dat", catalogue);
        const std::string narrow = path.string();
        cataloguePath = CString(std::wstring(narrow.begin(), narrow.end()));
    }
    void TearDown() override { zorn::SetOutputSink(nullptr); }

    // Runs the browser on the keys, inside the resource library's scope as the command does.
    INT_PTR RunWith(std::vector<uitest::Step> steps, const CString& path) {
        ScriptedDisplay display(std::move(steps));
        ResourceScope scope;
        CKorvel dialog;
        dialog.cataloguePath = path;
        return dialog.DoModal();
    }
    static std::wstring StoredMask() { return zorn::GetDialogData(L"Vexa:Korvel", L"LastMask"); }

    korvel::test::TempFolder folder;
    CString cataloguePath;
    std::vector<std::wstring> printed;
};

TEST_F(ModalResult, OkAndCancelBothEndWithOkAndStoreTheMask) {
    for (const Key end : {Key::Enter, Key::Escape}) {
        zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", L"earlier*");
        const INT_PTR result = RunWith({uitest::CharEvent(U'X'), KeyEvent(end)}, cataloguePath);
        EXPECT_EQ(result, IDOK);
        // The stored mask matched; the key typed after it replaced the selected mask.
        EXPECT_EQ(StoredMask(), L"X");
    }
    EXPECT_TRUE(printed.empty());
}

TEST_F(ModalResult, ACatalogueThatCannotBeReadEndsCancelledAndKeepsTheMask) {
    const CString missing = cataloguePath + L".gone";
    EXPECT_EQ(RunWith({uitest::CharEvent(U'X'), KeyEvent(Key::Enter)}, missing), IDCANCEL);
    EXPECT_EQ(StoredMask(), L"earlier*");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], L"The file " + missing.str() + L" cannot be opened.");
}

} // namespace
