// The file dialogs open with the initial name in the file-name edit selected, so that what
// the user types replaces it.
#include "scripted_display.h"

#include "win/commdlg.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

#include <korvel_test/temp_folder.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <ostream>
#include <string>

using namespace uitest;
using platform::ui::Key;

namespace {

// Runs the open and the save dialog under a scripted display and looks at the file-name edit from
// inside the modal call. The script's callbacks run while the dialog is up and store the focus,
// the selection and the typed text in locals, which the checks read once the dialog has returned.
// Each case picks one dialog and its initial name.
struct Case {
    const char* name;
    bool open;
    const wchar_t* initialName;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FileDialogName : public ::testing::TestWithParam<Case> {};

std::wstring NameEditText() {
    wchar_t text[64] = L"";
    GetDlgItemTextW(GetActiveWindow(), IDC_FILE_NAME, text, 64);
    return text;
}

TEST_P(FileDialogName, TheInitialNameIsSelectedAndTypingReplacesIt) {
    const Case& c = GetParam();
    const korvel::test::TempFolder folder;
    const std::wstring start(folder.path().wstring());
    // Neither start value is an expected one (0 and the name's length), so an unanswered EM_GETSEL
    // fails the checks.
    DWORD selStart = 1;
    DWORD selEnd = 0;
    HWND focused = nullptr;
    HWND nameEdit = nullptr;
    std::wstring typed;
    ScriptedDisplay display({
        std::function<void()>([&] {
            nameEdit = GetDlgItem(GetActiveWindow(), IDC_FILE_NAME);
            focused = GetFocus();
            SendMessageW(nameEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                         reinterpret_cast<LPARAM>(&selEnd));
        }),
        CharEvent(U'n'),
        CharEvent(U'e'),
        CharEvent(U'w'),
        std::function<void()>([&] { typed = NameEditText(); }),
        KeyEvent(Key::Escape),
    });
    wchar_t file[260] = L"";
    wcscpy(file, c.initialName);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFilter = L"Variable files (*.svf)\0*.svf\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    ofn.lpstrInitialDir = start.c_str();
    ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    // The call returns once the Escape at the end of the script has closed the dialog, hence the
    // false result.
    EXPECT_FALSE(c.open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn));
    // Without this, a null edit would equal a null focus and the next check would pass.
    ASSERT_NE(nameEdit, nullptr);
    EXPECT_EQ(focused, nameEdit);
    EXPECT_EQ(selStart, 0u);
    // The extension is selected too: the end is 11 for "drawing.svf".
    EXPECT_EQ(selEnd, static_cast<DWORD>(wcslen(c.initialName)));
    EXPECT_EQ(typed, L"new");
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, FileDialogName,
                         ::testing::Values(Case{"save_pattern", false, L"*.svf"},
                                           Case{"open_name", true, L"drawing.svf"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
