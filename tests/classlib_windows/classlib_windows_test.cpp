// The class library over the real USER32: a dialog of the program's own resources run by the
// system's dialog manager, its data exchange, controls, message map and menu.
#include "classlib_test_resources.h"

#include "afx/controls.h"
#include "afx/ddx.h"
#include "afx/dialog.h"
#include "afx/filedialog.h"
#include "afx/menu.h"
#include "afx/module_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Runs `steps` once the dialog is up, each as a posted message, so that each runs in the
// real dialog manager's loop after the one before.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(IDD_TEST_DIALOG) {}

    CString name = L"first";
    int count = 7;
    CListBox list;
    std::vector<std::function<void(TestDialog&)>> steps;
    std::vector<CString> changes; // the name edit's text at each EN_CHANGE
    CString initialText;
    int listCountAtInit = -1;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        list.AddString(L"ANGBASE");
        list.AddString(L"ANGDIR");
        list.AddString(L"AUNITS");
        listCountAtInit = list.GetCount();
        GetDlgItemText(IDC_TEST_NAME, initialText);
        PostMessage(kNextStep);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, IDC_TEST_LIST, list);
        DDX_Text(exchange, IDC_TEST_NAME, name);
        DDX_Text(exchange, IDC_TEST_COUNT, count);
    }

private:
    static constexpr UINT kNextStep = WM_APP + 1;

    LRESULT OnNextStep(WPARAM, LPARAM) {
        if (next_ < steps.size()) {
            steps[next_++](*this);
            PostMessage(kNextStep);
        }
        return 0;
    }
    void OnNameChange() {
        CString text;
        GetDlgItemText(IDC_TEST_NAME, text);
        changes.push_back(text);
    }

    std::size_t next_ = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_MESSAGE(TestDialog::kNextStep, &TestDialog::OnNextStep)
ON_EN_CHANGE(IDC_TEST_NAME, &TestDialog::OnNameChange)
END_MESSAGE_MAP()

int messageBoxesAnswered = 0;

// Presses OK in a message box of this thread, if one is up: a dialog without the test's edit.
BOOL CALLBACK AnswerIfMessageBox(HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) == L"#32770" && GetDlgItem(window, IDC_TEST_NAME) == nullptr) {
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ++messageBoxesAnswered;
    }
    return TRUE;
}

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), &AnswerIfMessageBox, 0);
}

class ClassLibraryOnWindows : public testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(GetModuleHandleW(nullptr)); }
};

// The dialog manager needs a display; without one the dialog cannot be made.
#define SKIP_WITHOUT_DISPLAY(result)                                                               \
    if ((result) == -1)                                                                            \
    GTEST_SKIP() << "no display: the dialog cannot be made"

TEST_F(ClassLibraryOnWindows, RunsTheDialogAndExchangesItsDataAtOk) {
    TestDialog dialog;
    dialog.steps = {
        [](TestDialog& d) { d.SetDlgItemText(IDC_TEST_NAME, L"second"); },
        [](TestDialog& d) { d.SetDlgItemText(IDC_TEST_COUNT, L"42"); },
        [](TestDialog& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); },
    };
    const INT_PTR result = dialog.DoModal();
    SKIP_WITHOUT_DISPLAY(result);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.initialText, CString(L"first")); // written to the control at the start
    EXPECT_EQ(dialog.listCountAtInit, 3);             // through the bound member control
    EXPECT_EQ(dialog.name, CString(L"second"));       // read back at OK
    EXPECT_EQ(dialog.count, 42);
    // The real edit control notifies its parent of a change through the message map.
    ASSERT_FALSE(dialog.changes.empty());
    EXPECT_EQ(dialog.changes.back(), CString(L"second"));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr); // the object let go of the window
}

TEST_F(ClassLibraryOnWindows, CancelKeepsTheMembers) {
    TestDialog dialog;
    dialog.steps = {
        [](TestDialog& d) { d.SetDlgItemText(IDC_TEST_NAME, L"changed"); },
        [](TestDialog& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); },
    };
    const INT_PTR result = dialog.DoModal();
    SKIP_WITHOUT_DISPLAY(result);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.name, CString(L"first"));
}

TEST_F(ClassLibraryOnWindows, OkWithANumberThatIsNoneStaysOpen) {
    TestDialog dialog;
    bool stillOpen = false;
    messageBoxesAnswered = 0;
    dialog.steps = {
        [](TestDialog& d) { d.SetDlgItemText(IDC_TEST_COUNT, L"many"); },
        // Refused: a message box says why, and OK returns once it is answered.
        [](TestDialog& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); },
        [&stillOpen](TestDialog& d) {
            stillOpen = IsWindow(d.GetSafeHwnd()) != FALSE;
            d.SetDlgItemText(IDC_TEST_COUNT, L"5");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
    };
    // The refusal's message box waits for the user: a timer of this thread answers it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerMessageBox);
    const INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    SKIP_WITHOUT_DISPLAY(result);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messageBoxesAnswered, 1);
    EXPECT_EQ(dialog.count, 5);
}

TEST_F(ClassLibraryOnWindows, TakesTextsAndMenusFromTheResourceHandle) {
    CString greeting;
    ASSERT_TRUE(greeting.LoadString(IDS_TEST_GREETING));
    EXPECT_EQ(greeting, CString(L"Hello, %s"));
    CString formatted;
    formatted.Format(IDS_TEST_GREETING, L"Wine");
    EXPECT_EQ(formatted, CString(L"Hello, Wine"));
    CString missing = L"x";
    EXPECT_FALSE(missing.LoadString(IDS_TEST_GREETING + 1));
    EXPECT_TRUE(missing.IsEmpty());

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 2u);
    EXPECT_EQ(popup->GetMenuItemID(1), static_cast<UINT>(ID_TEST_SECOND));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDR_TEST_MENU), RT_MENU),
              GetModuleHandleW(nullptr));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(999), RT_MENU), nullptr);
}

// The file name the next open dialog of this thread gets typed into before OK.
std::wstring typedFileName;

// Types `typedFileName` into a common file dialog of this thread, if one is up, and chooses OK.
BOOL CALLBACK ChooseIfFileDialog(HWND window, LPARAM) {
    // The file-name box: a combo box (cmb13) in the explorer look, an edit (edt1) in the old.
    constexpr int kNameCombo = 1148;
    constexpr int kNameEdit = 1152;
    const HWND name = GetDlgItem(window, kNameCombo) != nullptr ? GetDlgItem(window, kNameCombo)
                                                                : GetDlgItem(window, kNameEdit);
    if (name != nullptr && IsWindowVisible(window) && !typedFileName.empty()) {
        SetWindowTextW(name, typedFileName.c_str());
        typedFileName.clear();
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return TRUE;
}

void CALLBACK ChooseFile(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), &ChooseIfFileDialog, 0);
}

TEST_F(ClassLibraryOnWindows, TheOpenDialogIsTheSystemsAndGivesThePathChosen) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path file = folder / "korvel-classlib-open.svf";
    std::ofstream(file) << "x";
    CFileDialog dialog(TRUE, L"svf", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       L"Save files (*.svf)|*.svf|All files (*.*)|*.*||");
    const std::wstring initialFolder = folder.wstring();
    dialog.m_ofn.lpstrInitialDir = initialFolder.c_str();
    typedFileName = L"korvel-classlib-open.svf";
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &ChooseFile);
    const INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    std::filesystem::remove(file);
    if (result == IDCANCEL && CommDlgExtendedError() != 0) {
        GTEST_SKIP() << "no display: the file dialog cannot be made";
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetFileName(), CString(L"korvel-classlib-open.svf"));
    EXPECT_EQ(dialog.GetFileExt(), CString(L"svf"));
    EXPECT_EQ(dialog.GetFileTitle(), CString(L"korvel-classlib-open"));
    EXPECT_EQ(std::filesystem::path(dialog.GetPathName().GetString()), file);
}

} // namespace
