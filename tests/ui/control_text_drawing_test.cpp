// How buttons and statics draw their texts in cells: the mnemonic's "&" not shown and its
// letter underlined, "&&" as "&", SS_NOPREFIX as written; and the default frame, drawn as
// angle brackets, on the push button with the focus.
#include "scripted_display.h"

#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::res::DialogItem;

// After class, text and id come x, y, width and height in dialog units, at 4 units to a column and
// 8 to a row. A button 40 wide thus has 10 columns, and the 40 x 16 static with id 15 has two rows
// of 10, too narrow for its whole text.
constexpr DialogItem kItems[] = {
    {L"Static", L"Fish && &Chips", 10, 4, 4, 80, 8, WS_VISIBLE | SS_LEFT, 0},
    {L"Static", L"&Plain", 11, 4, 12, 80, 8, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0},
    {L"Button", L"&Apply", 12, 4, 20, 80, 8, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {L"Button", L"&Green", 13, 4, 28, 80, 8,
     WS_VISIBLE | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0},
    {L"Button", L"&Frame", 14, 4, 36, 120, 16, WS_VISIBLE | BS_GROUPBOX | WS_GROUP, 0},
    {L"Static", L"Two words &wrap", 15, 100, 4, 40, 16, WS_VISIBLE | SS_LEFT, 0},
    {L"Button", L"&OK", IDOK, 4, 60, 40, 10, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
     0},
    {L"Button", L"Ca&ncel", IDCANCEL, 48, 60, 40, 10, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0},
};
constexpr platform::res::DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION, 0, 0, 0, 160, 80, L"Texts", kItems, std::size(kItems)};

// TRUE for WM_INITDIALOG leaves the first focus to the dialog manager, which gives it to the first
// tab stop. That is the check box 12, not a push button, and the default frame test starts from
// there.
INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class ControlTexts : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
    }
    void TearDown() override { DestroyWindow(dialog); }

    // The control's first row as drawn, and which of its columns are underlined.
    std::wstring Row(int id, int row = 0) {
        // The screen is refreshed before each reading, so that a change such as a moved focus is
        // in the cells.
        platform::ui::RefreshScreen();
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        const platform::ui::CellBuffer& screen = platform::ui::Screen();
        // Each call fills this list anew, so a test must check it before it asks for another row.
        underlined.clear();
        for (int x = r.left; x < r.right; ++x) {
            if ((screen.At(x, r.top + row).attrs & platform::ui::kAttrUnderline) != 0) {
                // Columns are counted from the control's left edge, so expectations do not depend
                // on where the control stands.
                underlined.push_back(x - r.left);
            }
        }
        const std::wstring text = screen.RowText(r.top + row);
        // The text is cut by column number, which holds because the characters drawn on these rows
        // take one column and one text unit each.
        return text.substr(static_cast<std::size_t>(r.left),
                           static_cast<std::size_t>(r.right - r.left));
    }

    // As a member the display exists before SetUp creates the dialog and is still there when
    // TearDown destroys it.
    uitest::ScriptedDisplay display;
    HWND dialog = nullptr;
    std::vector<int> underlined;
};

TEST_F(ControlTexts, TheMnemonicIsUnderlinedAndItsPrefixHidden) {
    struct Case {
        int id;
        const wchar_t* starts;
        std::vector<int> underlined;
    };
    // In "Fish & Chips" the doubled sign shows as one at column 5 and the C lands on column 7. The
    // boxes and the group frame put their own marks before the text, which moves the letter to
    // column 4 or 3.
    const std::vector<Case> cases{
        {10, L"Fish & Chips ", {7}},       {11, L"&Plain ", {}},
        {12, L"[ ] Apply ", {4}},          {13, L"( ) Green ", {4}},
        {14, L"\u250c\u2500 Frame ", {3}},
    };
    for (const Case& c : cases) {
        const std::wstring row = Row(c.id);
        // Only the start is compared, since what follows is filling up to the control's width.
        EXPECT_EQ(row.substr(0, std::wcslen(c.starts)), c.starts) << c.id;
        EXPECT_EQ(underlined, c.underlined) << c.id;
    }
    // A mnemonic on a wrapped line is found on that line.
    EXPECT_EQ(Row(15, 0), L"Two words ");
    // The first line holds no mnemonic, so nothing on it may be underlined.
    EXPECT_TRUE(underlined.empty());
    EXPECT_EQ(Row(15, 1), L"wrap      ");
    EXPECT_EQ(underlined, std::vector<int>{0});
}

// The brackets leave 8 of the 10 columns. "<OK>" takes 4 of them, with two blanks on each side,
// and without the frame "OK" has three on each side. Either way the O stays at column 4, so text
// and underline do not shift when the frame comes or goes.
TEST_F(ControlTexts, TheDefaultFrameIsOnTheFocusedPushButton) {
    EXPECT_EQ(Row(IDOK), L"[  <OK>  ]");
    EXPECT_EQ(underlined, std::vector<int>{4});
    EXPECT_EQ(Row(IDCANCEL), L"[ Cancel ]");
    EXPECT_EQ(underlined, std::vector<int>{4});
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    EXPECT_EQ(Row(IDOK), L"[   OK   ]");
    EXPECT_EQ(underlined, std::vector<int>{4});
    EXPECT_EQ(Row(IDCANCEL), L"[<Cancel>]");
    EXPECT_EQ(underlined, std::vector<int>{4});
    // The check box is no push button, so the frame goes back to OK, the button with
    // BS_DEFPUSHBUTTON.
    SetFocus(GetDlgItem(dialog, 12));
    EXPECT_EQ(Row(IDOK), L"[  <OK>  ]");
    EXPECT_EQ(Row(IDCANCEL), L"[ Cancel ]");
}

} // namespace
