// The automation runner drives a real dialog of the system, from protocol lines, on the
// thread that runs its modal loop.
#include "automation/window_automation.h"
#include "automation_dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> eventLog;

void Log(const std::string& entry) {
    eventLog.push_back(entry);
}

// A check posted when the edit with text in it loses the focus, as Korvel's value check; it
// refuses "refused" and puts the focus back in the edit.
constexpr UINT kCheck = WM_APP;

void Notified(HWND dialog, WPARAM wParam) {
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case EN_KILLFOCUS:
        Log("killfocus " + std::to_string(id));
        if (GetWindowTextLengthW(GetDlgItem(dialog, id)) > 0) {
            PostMessageW(dialog, kCheck, 0, 0);
        }
        break;
    case LBN_SELCHANGE:
        Log("selchange " + std::to_string(id));
        break;
    case LBN_DBLCLK:
        Log("dblclick " + std::to_string(id));
        break;
    default:
        break;
    }
}

void ShowMenu(HWND dialog, LPARAM at) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, IDM_FIRST, L"&First");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, IDM_SECOND, L"&Second");
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, static_cast<short>(LOWORD(at)),
                       static_cast<short>(HIWORD(at)), 0, dialog, nullptr);
    DestroyMenu(menu);
    Log("menu " + std::to_string(chosen));
}

void Command(HWND dialog, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
        EndDialog(dialog, LOWORD(wParam));
        return;
    case IDC_BEEP:
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    case IDC_ASK:
        Log("ask " + std::to_string(MessageBoxW(dialog, L"Sure?", L"Ask", MB_YESNO)));
        return;
    default:
        Notified(dialog, wParam);
    }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        for (int i = 0; i < 12; ++i) {
            const std::wstring item = L"Item " + std::to_wstring(i);
            SendDlgItemMessageW(dialog, IDC_ITEMS, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(item.c_str()));
        }
        // Presses on Cancel are told to the dialog; a template's controls tell none.
        SetWindowLongW(GetDlgItem(dialog, IDCANCEL), GWL_EXSTYLE,
                       GetWindowLongW(GetDlgItem(dialog, IDCANCEL), GWL_EXSTYLE) &
                           ~WS_EX_NOPARENTNOTIFY);
        return TRUE;
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_LBUTTONDOWN) {
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            Log("press " + std::to_string(GetDlgCtrlID(ChildWindowFromPoint(dialog, at))));
        }
        return TRUE;
    case kCheck: {
        Log("checked");
        wchar_t text[16] = {};
        GetDlgItemTextW(dialog, IDC_NAME, text, 16);
        if (std::wstring(text) == L"refused") {
            SetFocus(GetDlgItem(dialog, IDC_NAME));
        }
        return TRUE;
    }
    case WM_COMMAND:
        Command(dialog, wParam);
        return TRUE;
    case WM_CONTEXTMENU:
        ShowMenu(dialog, lParam);
        return TRUE;
    case WM_HELP:
        Log("help " + std::to_string(reinterpret_cast<const HELPINFO*>(lParam)->iCtrlId));
        return TRUE;
    default:
        return FALSE;
    }
}

struct DialogRun {
    INT_PTR result = 0;
    std::vector<std::string> lines;
};

DialogRun RunDialog(const std::string& script) {
    eventLog.clear();
    std::istringstream input(script);
    std::ostringstream output;
    platform::ui::WindowAutomation automation(input, output);
    automation.ReportBeepsOf(GetModuleHandleW(nullptr));
    DialogRun run;
    run.result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_AUTOMATION),
                                 nullptr, &DialogProc, 0);
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
    }
    return run;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(WindowAutomation, TypesSelectsAndClicksAsTheUser) {
    const DialogRun run = RunDialog("type Zorn \xc3\xbc\xf0\x9f\x98\x80\n"
                                    "select 102 1 9\n"
                                    "dump\n"
                                    "click 103\n"
                                    "click 1\n");
    ASSERT_EQ(run.result, IDOK);
    ASSERT_EQ(run.lines.size(), 2u) << ::testing::PrintToString(run.lines);
    const std::string& dump = run.lines[0];
    EXPECT_TRUE(Has(dump, "{\"window\":{\"caption\":\"Automation\",\"class\":\"#32770\"")) << dump;
    EXPECT_TRUE(Has(dump, "\"focus\":102")) << dump;
    EXPECT_TRUE(
        Has(dump, "{\"id\":101,\"class\":\"Edit\",\"text\":\"Zorn \xc3\xbc\xf0\x9f\x98\x80\""))
        << dump;
    EXPECT_TRUE(Has(dump, "{\"text\":\"Item 0\",\"selected\":false},{\"text\":\"Item 1\","
                          "\"selected\":true}"))
        << dump;
    EXPECT_TRUE(Has(dump, "{\"text\":\"Item 9\",\"selected\":true}")) << dump;
    EXPECT_TRUE(Has(dump, "\"caret\":9")) << dump;
    EXPECT_EQ(run.lines[1], "{\"event\":\"beep\",\"type\":48}");
    // The edit lost the focus before the list's selection changed, as with a real click, and
    // what that posted came before the button was up. The Ctrl-click notifies too.
    EXPECT_EQ(eventLog, (std::vector<std::string>{"killfocus 101", "checked", "selchange 102",
                                                  "selchange 102"}));
}

// One line's double-click; two lines of clicks are two clicks.
TEST(WindowAutomation, DoubleClicksAsTheSystemGivesThem) {
    const DialogRun run = RunDialog("dblclick 102\nclick 102\nclick 102\nclick 1\n");
    ASSERT_EQ(run.result, IDOK);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"killfocus 101", "selchange 102", "dblclick 102",
                                                  "selchange 102", "selchange 102"}));
}

TEST(WindowAutomation, KeysCarryTheirModifiers) {
    // Backwards from the first control wraps to the last; Enter presses the focused button.
    const DialogRun run = RunDialog("key Tab\n"
                                    "dump\n"
                                    "key Shift+Tab\n"
                                    "dump\n"
                                    "key Shift+Tab\n"
                                    "dump\n"
                                    "key Enter\n"
                                    "dump\n");
    ASSERT_EQ(run.lines.size(), 3u) << ::testing::PrintToString(run.lines);
    EXPECT_TRUE(Has(run.lines[0], "\"focus\":102,")) << run.lines[0];
    EXPECT_TRUE(Has(run.lines[1], "\"focus\":101,")) << run.lines[1];
    EXPECT_TRUE(Has(run.lines[2], "\"focus\":2,")) << run.lines[2];
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST(WindowAutomation, F1AsksForHelpOnTheFocusedControl) {
    const DialogRun run = RunDialog("key F1\n"
                                    "key Tab\n"
                                    "key F1\n"
                                    "key Alt+F1\n"
                                    "click 2\n");
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(eventLog,
              (std::vector<std::string>{"help 101", "killfocus 101", "help 102", "press 2"}));
}

TEST(WindowAutomation, EndOfInputCancelsEveryOpenWindow) {
    const DialogRun run = RunDialog("click 104\n"
                                    "dump\n");
    ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
    EXPECT_TRUE(Has(run.lines[0], "\"caption\":\"Ask\",\"class\":\"#32770\"")) << run.lines[0];
    EXPECT_TRUE(Has(run.lines[0], "{\"id\":65535,\"class\":\"Static\",\"text\":\"Sure?\""))
        << run.lines[0];
    // Escape does not close a box without Cancel: it is ended as cancelled.
    EXPECT_EQ(eventLog, (std::vector<std::string>{"killfocus 101", "ask 2"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST(WindowAutomation, ChoosesFromAContextMenu) {
    const DialogRun run = RunDialog("rclick 102\n"
                                    "dump\n"
                                    "menu 202\n"
                                    "click 2\n");
    ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
    EXPECT_TRUE(Has(run.lines[0], "\"class\":\"#32768\"")) << run.lines[0];
    EXPECT_TRUE(Has(run.lines[0], "\"menu\":[{\"id\":201,\"text\":\"&First\",\"enabled\":true},"
                                  "{\"separator\":true},{\"id\":202,\"text\":\"&Second\","
                                  "\"enabled\":true}]"))
        << run.lines[0];
    // A right click leaves the focus where it was; the Cancel button takes it, and the dialog
    // hears of the press first.
    EXPECT_EQ(eventLog, (std::vector<std::string>{"menu 202", "press 2", "killfocus 101"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

// A click on OK with a check pending: the check runs while the button is down and takes the
// focus back, so the button, no longer pushed, does nothing when it comes up.
TEST(WindowAutomation, WhatAPressPostedComesBeforeTheButtonIsUp) {
    const DialogRun run = RunDialog("type refused\n"
                                    "click 1\n"
                                    "dump\n");
    ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
    EXPECT_TRUE(Has(run.lines[0], "\"focus\":101,")) << run.lines[0];
    // Then the end of input cancels the dialog, and the edit loses the focus as it goes.
    EXPECT_EQ(eventLog, (std::vector<std::string>{"killfocus 101", "checked", "killfocus 101"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST(WindowAutomation, SaysWhyALineDoesNothing) {
    const DialogRun run = RunDialog("click 999\n"
                                    "wave\n"
                                    "menu 201\n"
                                    "select 101 0\n"
                                    "select 102 40\n");
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{"{\"error\":\"no control 999 in the window\"}",
                                        "{\"error\":\"unknown action: wave\"}",
                                        "{\"error\":\"no menu is open\"}",
                                        "{\"error\":\"control is not a list box\"}",
                                        "{\"error\":\"no such items in the list box\"}"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

} // namespace
