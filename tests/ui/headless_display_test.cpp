// The headless display on its own: lines to events and direct actions, dumps, beeps and
// errors as JSON lines, and a screen that a test can read.
#include "platform/headless.h"
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Feeds script lines to the headless display and checks the JSON lines it writes, or the screen it
// composes. RunWith shows one small modal dialog over string streams and returns its result and
// output, while Proc turns the list's and the edit's notifications into beeps whose numbers the
// tests read back. The two screen tests create the dialog modeless instead and call RefreshScreen
// themselves, as no modal loop runs there.
const platform::res::DialogItem kItems[] = {
    {L"Edit", L"start", 10, 4, 8, 80, 8, WS_VISIBLE | WS_TABSTOP, 0},
    {L"ListBox", L"", 11, 4, 24, 80, 40,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_EXTENDEDSEL, 0},
    {L"Button", L"OK", IDOK, 100, 8, 40, 8, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};
// The closing 3 is the number of entries in kItems and has to change with it.
const platform::res::DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 160, 80, L"Headless", kItems, 3};

struct Outcome {
    INT_PTR result = 0;
    std::string output;
    std::vector<std::wstring> screen;
};

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (const wchar_t* item : {L"one", L"two", L"three"}) {
            SendDlgItemMessageW(dialog, 11, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        // TRUE leaves the first focus to the dialog manager, which gives it to the first tab stop,
        // the edit 10. The tests count on that start.
        return TRUE;
    }
    // Each beep tells the list's selection count: 100 more when the edit loses the focus to
    // the list.
    if (message == WM_COMMAND && LOWORD(wParam) == 11 && HIWORD(wParam) == LBN_SELCHANGE) {
        // The count leaves as the beep's type, so two selected items show up as "type":2 in the
        // output.
        MessageBeep(static_cast<UINT>(SendDlgItemMessageW(dialog, 11, LB_GETSELCOUNT, 0, 0)));
        return TRUE;
    }
    // A double-click beeps 200.
    if (message == WM_COMMAND && LOWORD(wParam) == 11 && HIWORD(wParam) == LBN_DBLCLK) {
        MessageBeep(200);
        return TRUE;
    }
    // Only a move to the list beeps; leaving the edit for the OK button stays silent. The count
    // added to 100 is the one at the moment the focus moves, so 100 means that nothing was
    // selected yet.
    if (message == WM_COMMAND && LOWORD(wParam) == 10 && HIWORD(wParam) == EN_KILLFOCUS &&
        GetFocus() == GetDlgItem(dialog, 11)) {
        MessageBeep(100 + static_cast<UINT>(SendDlgItemMessageW(dialog, 11, LB_GETSELCOUNT, 0, 0)));
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The command's id becomes the result of the modal call, which is how the tests tell OK
        // from Cancel.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Returns when the script closes the dialog or runs out, since the end of the input cancels it. A
// script without a closing action therefore still ends, with IDCANCEL.
Outcome RunWith(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    platform::ui::HeadlessDisplay display(input, output);
    platform::ui::SetDisplay(&display);
    Outcome outcome;
    outcome.result = DialogBoxIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    // The display is a local of this function, so it is taken out before it goes out of scope.
    platform::ui::SetDisplay(nullptr);
    outcome.output = output.str();
    return outcome;
}

TEST(HeadlessDisplay, DumpsTheTopmostWindow) {
    const Outcome outcome = RunWith("dump\nclick 1\n");
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_NE(outcome.output.find("{\"window\":{\"caption\":\"Headless\",\"class\":\"#32770\""),
              std::string::npos);
    EXPECT_NE(outcome.output.find("\"focus\":10"), std::string::npos);
    EXPECT_NE(outcome.output.find("{\"id\":10,\"class\":\"Edit\",\"text\":\"start\""),
              std::string::npos);
}

TEST(HeadlessDisplay, SelectNotifiesAndABeepIsAnEventLine) {
    // As with a click, the focus moves to the list before its selection changes.
    const Outcome outcome = RunWith("select 11 0 2\nkey Enter\n");
    // The edit's beep comes first with 100 + 0. The two items then give a single change
    // notification, with the count 2, and not one for each item.
    EXPECT_EQ(outcome.output,
              "{\"event\":\"beep\",\"type\":100}\n{\"event\":\"beep\",\"type\":2}\n");
    EXPECT_EQ(outcome.result, IDOK);
}

TEST(HeadlessDisplay, DoubleClickIsOneLinesTwoClicks) {
    // The focus beep comes once, because the list keeps the focus for the later clicks. Each click
    // selects the same single item, so the count stays 1.
    const Outcome outcome = RunWith("dblclick 11\nclick 11\nclick 11\nkey Enter\n");
    EXPECT_EQ(outcome.output, "{\"event\":\"beep\",\"type\":100}\n" // the edit lost the focus
                              "{\"event\":\"beep\",\"type\":1}\n"   // the first press selects
                              "{\"event\":\"beep\",\"type\":200}\n" // the second notifies
                              "{\"event\":\"beep\",\"type\":1}\n"   // two lines: two clicks
                              "{\"event\":\"beep\",\"type\":1}\n");
    EXPECT_EQ(outcome.result, IDOK);
}

TEST(HeadlessDisplay, ALinesCharactersSearchTogether) {
    // "th" finds "three"; 't' and 'h' on two lines are two searches, and no item begins
    // with 'h'.
    const std::string together = RunWith("click 11\nkey Home\ntype th\ndump\n").output;
    EXPECT_NE(together.find("{\"text\":\"three\",\"selected\":true}"), std::string::npos)
        << together;
    const std::string apart = RunWith("click 11\nkey Home\ntype t\ntype h\ndump\n").output;
    // The 't' finds "two", and the failed search for 'h' leaves the selection there.
    EXPECT_NE(apart.find("{\"text\":\"two\",\"selected\":true}"), std::string::npos) << apart;
}

TEST(HeadlessDisplay, ErrorsAreOneLineAndEndOfInputCancels) {
    // The lines fail in three ways: no control 77, a control 10 that is an edit and not a list,
    // and an unknown word. None of them closes the dialog.
    const Outcome outcome = RunWith("click 77\nselect 10 0\nnonsense\n");
    EXPECT_EQ(outcome.output, "{\"error\":\"no control 77 in the window\"}\n"
                              "{\"error\":\"control is not a list box\"}\n"
                              "{\"error\":\"unknown action: nonsense\"}\n");
    EXPECT_EQ(outcome.result, IDCANCEL);
}

TEST(HeadlessDisplay, TheComposedScreenShowsWhatAUserWouldSee) {
    std::vector<std::wstring> rows;
    std::istringstream input("type x\n");
    std::ostringstream output;
    platform::ui::HeadlessDisplay display(input, output);
    platform::ui::SetDisplay(&display);
    const HWND dialog = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    ASSERT_NE(dialog, nullptr);
    // The template has no WS_VISIBLE, so the dialog stays off the screen until it is shown.
    ShowWindow(dialog, SW_SHOW);
    platform::ui::RefreshScreen();
    const platform::ui::CellBuffer& screen = platform::ui::Screen();
    std::wstring all;
    // The line break after each row keeps a search from matching text that runs over two rows.
    for (int y = 0; y < screen.height(); ++y) {
        all += screen.RowText(y) + L"\n";
    }
    EXPECT_NE(all.find(L" Headless "), std::wstring::npos);
    EXPECT_NE(all.find(L"[x]"), std::wstring::npos);
    // The script's "type x" is not expected to have arrived: the edit still shows its first text.
    EXPECT_NE(all.find(L"start"), std::wstring::npos);
    EXPECT_NE(all.find(L"<OK>"), std::wstring::npos);
    EXPECT_NE(all.find(L"two"), std::wstring::npos);
    // The focused edit shows the cursor inside the dialog.
    RECT edit{};
    GetWindowRect(GetDlgItem(dialog, 10), &edit);
    // Both values count from the top of the screen, and the edit is one row high, so its top is
    // the caret's row.
    EXPECT_EQ(screen.cursorY, edit.top);
    DestroyWindow(dialog);
    platform::ui::SetDisplay(nullptr);
}

TEST(HeadlessDisplay, AWindowOverTheCaretHidesTheCursor) {
    std::istringstream input;
    std::ostringstream output;
    platform::ui::HeadlessDisplay display(input, output);
    platform::ui::SetDisplay(&display);
    const HWND dialog = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    const HWND edit = GetDlgItem(dialog, 10);
    platform::ui::RefreshScreen();
    const platform::ui::CellBuffer& screen = platform::ui::Screen();
    // The position is copied because the reference above shows the screen after each later
    // refresh.
    const POINT caret{screen.cursorX, screen.cursorY};
    // A hidden cursor has the column -1, so the comparisons below mean something only if it is in
    // sight now.
    ASSERT_GE(caret.x, 0);
    // A window that ends just left of the caret's cell leaves it in sight; one that takes
    // that cell in hides it, although the edit keeps the focus below.
    const HWND beside = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP | WS_VISIBLE, caret.x - 3,
                                        caret.y, 3, 1, nullptr, nullptr, nullptr, nullptr);
    platform::ui::RefreshScreen();
    EXPECT_EQ(screen.cursorX, caret.x);
    EXPECT_EQ(screen.cursorY, caret.y);
    // With the caret in column 20, the first window takes columns 17 to 19 and this one 17 to 20.
    const HWND over = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP | WS_VISIBLE, caret.x - 3,
                                      caret.y, 4, 1, nullptr, nullptr, nullptr, nullptr);
    platform::ui::RefreshScreen();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(screen.cursorX, -1);
    DestroyWindow(over);
    platform::ui::RefreshScreen();
    // Once the covering window is gone, the next refresh shows the cursor in the same cell again.
    EXPECT_EQ(screen.cursorX, caret.x);
    DestroyWindow(beside);
    DestroyWindow(dialog);
    platform::ui::SetDisplay(nullptr);
}

} // namespace
