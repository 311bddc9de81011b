// The dialog manager against the real platform's: Tab and the arrows, Enter and Escape, the
// default button and its frame, mnemonics, what each control answers to WM_GETDLGCODE, and
// WM_CONTEXTMENU from the keyboard; and the buttons and statics it drives.
#include "desktop.h"
#include "notifying_parent.h"
#include "platform_under_test.h"

#include "win/controls.h"
#include "win/dialogs.h"
#include "win/messages.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using conformance::Desktop;
using conformance::kAlt;
using conformance::kShift;

enum Id {
    kNameLabel = 10,
    kName,
    kApply,
    kRed,
    kGreen,
    kBlue,
    kListLabel,
    kList,
    kChips,
    kPlain,
    kDisabled,
    kFrame,
    kMore,
};

// In tab order: a label and its edit, a check box, a group of three radio buttons, a label
// and its list, statics with a literal "&" and without prefixes, a disabled button, a group
// box, and a group of push buttons of which OK is the default.
const std::vector<conformance::DialogControl>& Controls() {
    static const std::vector<conformance::DialogControl> controls{
        {L"Static", L"&Name:", kNameLabel, 4, 4, 36, 8, SS_LEFT},
        {L"Edit", L"text", kName, 44, 4, 80, 10, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {L"Button", L"&Apply", kApply, 4, 16, 60, 8, BS_AUTOCHECKBOX | WS_TABSTOP},
        {L"Button", L"&Red", kRed, 4, 28, 40, 8, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {L"Button", L"&Green", kGreen, 48, 28, 40, 8, BS_AUTORADIOBUTTON},
        {L"Button", L"Bl&ue", kBlue, 92, 28, 40, 8, BS_AUTORADIOBUTTON},
        {L"Static", L"&List:", kListLabel, 4, 40, 36, 8, SS_LEFT | WS_GROUP},
        {L"ListBox", L"", kList, 44, 40, 80, 32, WS_TABSTOP | WS_BORDER | LBS_NOTIFY},
        {L"Static", L"Fish && &Chips", kChips, 130, 40, 64, 8, SS_LEFT},
        {L"Static", L"&Plain", kPlain, 130, 52, 64, 8, SS_LEFT | SS_NOPREFIX | SS_NOTIFY},
        {L"Button", L"&Disabled", kDisabled, 130, 64, 64, 10,
         BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
        {L"Button", L"&Frame", kFrame, 130, 78, 64, 16, BS_GROUPBOX},
        {L"Button", L"&OK", IDOK, 4, 100, 40, 10, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
        {L"Button", L"Cancel", IDCANCEL, 48, 100, 40, 10, BS_PUSHBUTTON | WS_TABSTOP},
        {L"Button", L"&More", kMore, 92, 100, 40, 10, BS_PUSHBUTTON | WS_TABSTOP | BS_NOTIFY},
    };
    return controls;
}

// What the dialog's procedure was told: commands of the buttons and statics as (id, code),
// context menus as (window, lParam).
struct Record {
    std::vector<std::pair<int, int>> commands;
    std::vector<std::pair<int, int>> allCommands; // the edit's and the list's too
    std::vector<std::pair<HWND, LPARAM>> contextMenus;
};

Record& Recorded() {
    static Record record;
    return record;
}

INT_PTR CALLBACK RecordingProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        Recorded().allCommands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        // The edit's and the list's focus notifications are theirs to test.
        if (LOWORD(wParam) != kName && LOWORD(wParam) != kList) {
            Recorded().commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        }
        return TRUE;

    case WM_CONTEXTMENU:
        Recorded().contextMenus.emplace_back(reinterpret_cast<HWND>(wParam), lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

using Commands = std::vector<std::pair<int, int>>;

class DialogKeys : public testing::Test {
protected:
    void SetUp() override {
        dialog = Desktop::MakeDialog(Controls(), RecordingProc);
        ASSERT_NE(dialog, nullptr);
        for (const wchar_t* item : {L"alpha", L"beta", L"gamma"}) {
            SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        Recorded() = Record{};
    }
    void TearDown() override { DestroyWindow(dialog); }

    void Type(UINT key, unsigned modifiers = conformance::kNoModifier) {
        Desktop::Type(dialog, key, modifiers);
    }
    int Focused() const {
        const HWND focus = GetFocus();
        return focus != nullptr && IsChild(dialog, focus) ? GetDlgCtrlID(focus) : -1;
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    LRESULT Check(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0); }
    DWORD ButtonKind(int id) const {
        return static_cast<DWORD>(GetWindowLongW(Item(id), GWL_STYLE)) & 0x0F;
    }
    // The push buttons that show the default frame.
    std::vector<int> Framed() const {
        std::vector<int> framed;
        for (int id : {int{IDOK}, int{IDCANCEL}, int{kMore}, int{kDisabled}}) {
            if (ButtonKind(id) == BS_DEFPUSHBUTTON) {
                framed.push_back(id);
            }
        }
        return framed;
    }
    Commands TakeCommands() {
        Commands commands = std::move(Recorded().commands);
        Recorded().commands.clear();
        return commands;
    }

    Desktop desktop;
    HWND dialog = nullptr;
};

TEST_F(DialogKeys, TabVisitsTabStopsInOrderAndSkipsDisabledOnes) {
    EXPECT_EQ(Focused(), kName);
    const std::vector<int> forward{kApply, kRed, kList, IDOK, IDCANCEL, kMore, kName};
    std::vector<int> visited;
    for (std::size_t i = 0; i < forward.size(); ++i) {
        Type(VK_TAB);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, forward);
    visited.clear();
    for (std::size_t i = 0; i < forward.size(); ++i) {
        Type(VK_TAB, kShift);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<int>{kMore, IDCANCEL, IDOK, kList, kRed, kApply, kName}));
    // Tabbing into an edit selects its text.
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(Item(kName), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(DialogKeys, ArrowsMoveInsideAGroupAndCheckAutoRadioButtons) {
    Type(VK_TAB);
    Type(VK_TAB);
    ASSERT_EQ(Focused(), kRed);
    TakeCommands();
    Type(VK_DOWN);
    EXPECT_EQ(Focused(), kGreen);
    EXPECT_EQ(Check(kGreen), BST_CHECKED);
    Type(VK_RIGHT);
    EXPECT_EQ(Focused(), kBlue);
    EXPECT_EQ(Check(kBlue), BST_CHECKED);
    EXPECT_EQ(Check(kGreen), BST_UNCHECKED);
    Type(VK_DOWN); // the group wraps
    EXPECT_EQ(Focused(), kRed);
    Type(VK_UP);
    EXPECT_EQ(Focused(), kBlue);
    Type(VK_LEFT);
    EXPECT_EQ(Focused(), kGreen);
    EXPECT_EQ(Check(kRed), BST_UNCHECKED);
    EXPECT_EQ(Check(kBlue), BST_UNCHECKED);
    EXPECT_EQ(Check(kGreen), BST_CHECKED);
    EXPECT_EQ(TakeCommands(), (Commands{{kGreen, BN_CLICKED},
                                        {kBlue, BN_CLICKED},
                                        {kRed, BN_CLICKED},
                                        {kBlue, BN_CLICKED},
                                        {kGreen, BN_CLICKED}}));
    // Tab leaves the group from the button that has the focus.
    Type(VK_TAB);
    EXPECT_EQ(Focused(), kList);
    // The list wants the arrows itself.
    Type(VK_DOWN);
    EXPECT_EQ(Focused(), kList);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, Item(kRed), FALSE), Item(kGreen));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, Item(kRed), TRUE), Item(kBlue));
}

TEST_F(DialogKeys, EnterPressesTheDefaultAndEscapeCancels) {
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    Type(VK_RETURN);
    Type(VK_ESCAPE);
    EXPECT_EQ(TakeCommands(), (Commands{{IDOK, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}));

    EXPECT_NE(SendMessageW(dialog, DM_SETDEFID, kMore, 0), 0);
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(kMore, DC_HASDEFID));
    EXPECT_EQ(Framed(), std::vector<int>{kMore});
    Type(VK_RETURN);
    EXPECT_EQ(TakeCommands(), (Commands{{kMore, BN_CLICKED}}));

    // A disabled default is not pressed.
    SendMessageW(dialog, DM_SETDEFID, kDisabled, 0);
    Type(VK_RETURN);
    EXPECT_TRUE(TakeCommands().empty());

    // A push button that SetFocus gave the focus to: Windows presses it. Wine's frame stays
    // where it was, and Enter presses the default.
    SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
    SetFocus(Item(IDCANCEL));
    Type(VK_RETURN);
    EXPECT_EQ(TakeCommands(),
              (Commands{{conformance::RunningUnderWine() ? IDOK : IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogKeys, WithoutADefaultEnterSendsIdOk) {
    SendMessageW(dialog, DM_SETDEFID, 0, 0);
    EXPECT_EQ(Framed(), std::vector<int>{});
    Type(VK_RETURN);
    EXPECT_EQ(TakeCommands(), (Commands{{IDOK, BN_CLICKED}}));
}

TEST_F(DialogKeys, TheDefaultFrameFollowsTheFocusedPushButton) {
    const std::vector<std::pair<unsigned, std::vector<int>>> steps{
        {0, {IDOK}},       // kApply
        {0, {IDOK}},       // kRed
        {0, {IDOK}},       // kList
        {0, {IDOK}},       // IDOK
        {0, {IDCANCEL}},   // IDCANCEL
        {0, {kMore}},      // kMore
        {0, {IDOK}},       // kName
        {kShift, {kMore}}, // kMore
    };
    for (const auto& [modifiers, framed] : steps) {
        Type(VK_TAB, modifiers);
        EXPECT_EQ(Framed(), framed) << "focus on " << Focused();
        EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    }
    // The arrows in the group of push buttons move it too.
    Type(VK_LEFT);
    EXPECT_EQ(Focused(), IDCANCEL);
    EXPECT_EQ(Framed(), std::vector<int>{IDCANCEL});
    // Enter presses the framed button, not the default.
    TakeCommands();
    Type(VK_RETURN);
    EXPECT_EQ(TakeCommands(), (Commands{{IDCANCEL, BN_CLICKED}}));
    // A click, and a push button's mnemonic, focus the button: on Windows the frame goes
    // with the focus however it moves, in Wine only when the dialog manager moves it.
    const bool wine = conformance::RunningUnderWine();
    Type(VK_TAB, kShift);
    EXPECT_EQ(Framed(), std::vector<int>{IDOK});
    Desktop::Click(dialog, Item(IDCANCEL));
    EXPECT_EQ(Focused(), IDCANCEL);
    EXPECT_EQ(Framed(), std::vector<int>{wine ? IDOK : IDCANCEL});
    Type('M', kAlt);
    EXPECT_EQ(Focused(), kMore);
    EXPECT_EQ(Framed(), std::vector<int>{wine ? IDOK : int{kMore}});
    Type(VK_RETURN);
    EXPECT_EQ(TakeCommands(), (Commands{{IDCANCEL, BN_CLICKED},
                                        {kMore, BN_SETFOCUS},
                                        {kMore, BN_CLICKED},
                                        {wine ? IDOK : int{kMore}, BN_CLICKED}}));
    // BM_SETSTYLE draws a frame without making a default.
    SetFocus(Item(kName));
    SendMessageW(Item(IDCANCEL), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(Framed(), (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
}

TEST_F(DialogKeys, AClickMovesTheFocusBeforeItSelects) {
    ASSERT_EQ(Focused(), kName);
    Desktop::Click(dialog, Item(kList));
    EXPECT_EQ(Focused(), kList);
    EXPECT_EQ(Recorded().allCommands,
              (Commands{{kName, EN_KILLFOCUS}, {kList, LBN_SETFOCUS}, {kList, LBN_SELCHANGE}}));
    Recorded().allCommands.clear();
    Type(VK_TAB, kShift);
    Type(VK_TAB, kShift);
    EXPECT_EQ(Focused(), kApply);
    EXPECT_EQ(Recorded().allCommands, (Commands{{kList, LBN_KILLFOCUS}}));
}

// What the press sets off (here the edit's losing the focus) comes before the list tells the
// selection: the list tells it when the click ends, at the release or when the focus goes.
TEST_F(DialogKeys, AListTellsAClicksSelectionWhenTheClickEnds) {
    ASSERT_EQ(Focused(), kName);
    Desktop::Press(dialog, Item(kList));
    EXPECT_EQ(Focused(), kList);
    EXPECT_NE(SendMessageW(Item(kList), LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(Recorded().allCommands, (Commands{{kName, EN_KILLFOCUS}, {kList, LBN_SETFOCUS}}));
    Recorded().allCommands.clear();
    Desktop::Release(dialog, Item(kList));
    EXPECT_EQ(Recorded().allCommands, (Commands{{kList, LBN_SELCHANGE}}));

    SetFocus(Item(kName));
    Recorded().allCommands.clear();
    Desktop::Press(dialog, Item(kList));
    Recorded().allCommands.clear();
    SetFocus(Item(kName));
    EXPECT_EQ(Recorded().allCommands,
              (Commands{{kList, LBN_SELCHANGE}, {kList, LBN_KILLFOCUS}, {kName, EN_SETFOCUS}}));
    Recorded().allCommands.clear();
    Desktop::Release(dialog, Item(kList));
    EXPECT_EQ(Recorded().allCommands, Commands{});
}

TEST_F(DialogKeys, WhatEachControlWants) {
    const std::vector<std::pair<int, LRESULT>> codes{
        {kNameLabel, DLGC_STATIC},
        {kName, DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS},
        {kApply, DLGC_BUTTON},
        {kRed, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {kList, DLGC_WANTARROWS | DLGC_WANTCHARS},
        {kFrame, DLGC_STATIC},
        {IDOK, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {IDCANCEL, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    };
    for (const auto& [id, code] : codes) {
        EXPECT_EQ(SendMessageW(Item(id), WM_GETDLGCODE, 0, 0), code) << "control " << id;
    }
    const LRESULT multiline = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    const HWND notes = CreateWindowExW(0, L"Edit", L"", WS_CHILD | ES_MULTILINE | ES_WANTRETURN, 0,
                                       0, 10, 10, dialog, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageW(notes, WM_GETDLGCODE, 0, 0), multiline | DLGC_WANTALLKEYS);
    // Without ES_WANTRETURN Windows's multi-line edit still wants every key and gives Tab,
    // Enter and Escape back to the dialog itself; the stand-in's leaves them to the dialog
    // manager, with the same result for the user.
    const HWND text = CreateWindowExW(0, L"Edit", L"", WS_CHILD | ES_MULTILINE, 0, 0, 10, 10,
                                      dialog, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageW(text, WM_GETDLGCODE, 0, 0),
              multiline | (conformance::RunningUnderWine() ? DLGC_WANTALLKEYS : 0));
}

TEST_F(DialogKeys, AMultiLineEditKeepsEnterAndGivesBackEscape) {
    const HWND notes =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0,
                        40, 40, dialog, reinterpret_cast<HMENU>(kName), nullptr, nullptr);
    SetFocus(notes);
    Type(VK_RETURN);
    EXPECT_EQ(GetWindowTextLengthW(notes), 2); // a line break
    EXPECT_TRUE(TakeCommands().empty());
    Type(VK_ESCAPE);
    EXPECT_EQ(TakeCommands(), (Commands{{IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogKeys, AltAndAMnemonicPressesAButtonOrMovesPastALabel) {
    Type('A', kAlt);
    EXPECT_EQ(Focused(), kApply);
    EXPECT_EQ(Check(kApply), BST_CHECKED);
    Type('N', kAlt); // a label gives the focus to the tab stop after it
    EXPECT_EQ(Focused(), kName);
    Type('G', kAlt);
    EXPECT_EQ(Focused(), kGreen);
    EXPECT_EQ(Check(kGreen), BST_CHECKED);
    Type('U', kAlt); // a mnemonic inside the text
    EXPECT_EQ(Focused(), kBlue);
    EXPECT_EQ(Check(kGreen), BST_UNCHECKED);
    Type('L', kAlt);
    EXPECT_EQ(Focused(), kList);
    Type('C', kAlt); // after a literal "&"
    EXPECT_EQ(Focused(), IDOK);
    Type('F', kAlt); // a group box is a label too
    EXPECT_EQ(Focused(), IDOK);
    EXPECT_EQ(TakeCommands(),
              (Commands{{kApply, BN_CLICKED}, {kGreen, BN_CLICKED}, {kBlue, BN_CLICKED}}));
    Type('O', kAlt);
    EXPECT_EQ(TakeCommands(), (Commands{{IDOK, BN_CLICKED}}));
    // A disabled button's letter and a letter no control has do nothing.
    SetFocus(Item(kName));
    Type('D', kAlt);
    Type('Z', kAlt);
    EXPECT_EQ(Focused(), kName);
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(DialogKeys, ALetterAloneIsAMnemonicOnlyWhereTheFocusTakesNoCharacters) {
    Type('A');
    EXPECT_EQ(Check(kApply), BST_UNCHECKED); // typed into the edit
    wchar_t text[16] = {};
    GetWindowTextW(Item(kName), text, 16);
    EXPECT_EQ(std::wstring(text), L"a");
    SetFocus(Item(kList));
    Type('A');
    EXPECT_EQ(Focused(), kList);
    SetFocus(Item(IDCANCEL));
    Type('A');
    EXPECT_EQ(Focused(), kApply);
    EXPECT_EQ(Check(kApply), BST_CHECKED);
    Type('R');
    EXPECT_EQ(Focused(), kRed);
    EXPECT_EQ(Check(kRed), BST_CHECKED);
}

TEST_F(DialogKeys, ALabelWithoutPrefixesStillHasItsMnemonic) {
    // SS_NOPREFIX changes how the label is drawn only: the dialog manager finds its letter
    // as any other's, and the focus goes to the next tab stop.
    SetFocus(Item(kName));
    Type('P', kAlt);
    EXPECT_EQ(Focused(), IDOK);
}

TEST_F(DialogKeys, ContextMenuKeysSendMinusOneMinusOne) {
    const LPARAM keyboard = MAKELPARAM(-1, -1);
    SetFocus(Item(kList));
    Type(VK_F10, kShift);
    SetFocus(Item(kApply));
    Type(VK_F10, kShift);
    EXPECT_EQ(Recorded().contextMenus, (std::vector<std::pair<HWND, LPARAM>>{
                                           {Item(kList), keyboard}, {Item(kApply), keyboard}}));
    Recorded().contextMenus.clear();
    // Windows sends it for the menu key too (DefWindowProc, on the key's release); Wine
    // sends nothing.
    if (!conformance::RunningUnderWine()) {
        SetFocus(Item(kList));
        Type(VK_APPS);
        EXPECT_EQ(Recorded().contextMenus,
                  (std::vector<std::pair<HWND, LPARAM>>{{Item(kList), keyboard}}));
        Recorded().contextMenus.clear();
    }
    // F10 alone opens no context menu.
    Recorded().contextMenus.clear();
    SetFocus(Item(kList));
    Type(VK_F10);
    EXPECT_TRUE(Recorded().contextMenus.empty());
}

// The messages a control that wants every key gets for what the user types: the key's
// down message (a system key's with Alt, and F10) and the characters it types.
using KeyMessages = std::vector<std::pair<UINT, WPARAM>>;

KeyMessages& Received() {
    static KeyMessages messages;
    return messages;
}

LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTTAB;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
        Received().emplace_back(message, wParam);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class KeyMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(conformance::TestWindowClass(L"KeyRecorder", RecorderProc), nullptr);
        dialog = Desktop::MakeDialog(
            {{L"KeyRecorder", L"", kName, 4, 4, 80, 10, WS_TABSTOP},
             {L"Button", L"&OK", IDOK, 4, 100, 40, 10, BS_DEFPUSHBUTTON | WS_TABSTOP}},
            RecordingProc);
        ASSERT_NE(dialog, nullptr);
        Recorded() = Record{};
        Received().clear();
    }
    void TearDown() override { DestroyWindow(dialog); }

    KeyMessages Typed(UINT key, unsigned modifiers = conformance::kNoModifier) {
        Received().clear();
        Desktop::Type(dialog, key, modifiers);
        return Received();
    }

    Desktop desktop;
    HWND dialog = nullptr;
};

TEST_F(KeyMessagesTest, KeysAndTheirCharacters) {
    ASSERT_EQ(GetDlgCtrlID(GetFocus()), kName);
    const std::vector<std::tuple<UINT, unsigned, KeyMessages>> cases{
        {'A', 0, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}}},
        {'A', kShift, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}}},
        {'C', conformance::kCtrl, {{WM_KEYDOWN, 'C'}, {WM_CHAR, 0x03}}},
        {'7', 0, {{WM_KEYDOWN, '7'}, {WM_CHAR, '7'}}},
        {'Z', kAlt, {{WM_SYSKEYDOWN, 'Z'}, {WM_SYSCHAR, 'z'}}},
        {VK_SPACE, 0, {{WM_KEYDOWN, VK_SPACE}, {WM_CHAR, ' '}}},
        {VK_RETURN, 0, {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}}},
        {VK_TAB, 0, {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, '\t'}}},
        {VK_ESCAPE, 0, {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 0x1B}}},
        {VK_LEFT, 0, {{WM_KEYDOWN, VK_LEFT}}},
        {VK_F10, kShift, {{WM_SYSKEYDOWN, VK_F10}}},
    };
    for (const auto& [key, modifiers, messages] : cases) {
        EXPECT_EQ(Typed(key, modifiers), messages) << "key " << key << " with " << modifiers;
    }
    // Shift+F10 came to the dialog as a context menu from the keyboard.
    EXPECT_EQ(Recorded().contextMenus, (std::vector<std::pair<HWND, LPARAM>>{
                                           {GetDlgItem(dialog, kName), MAKELPARAM(-1, -1)}}));
    EXPECT_TRUE(Recorded().commands.empty());
}

TEST_F(KeyMessagesTest, AMnemonicTakesTheCharacterButNotTheKey) {
    EXPECT_EQ(Typed('O', kAlt), (KeyMessages{{WM_SYSKEYDOWN, 'O'}}));
    EXPECT_EQ(Recorded().commands, (Commands{{IDOK, BN_CLICKED}}));
}

class Buttons : public DialogKeys {};

TEST_F(Buttons, CheckBoxesByMessageKeyAndClick) {
    EXPECT_EQ(SendMessageW(Item(kApply), BM_SETCHECK, BST_CHECKED, 0), 0);
    EXPECT_EQ(Check(kApply), BST_CHECKED);
    EXPECT_TRUE(TakeCommands().empty()); // BM_SETCHECK does not notify
    SendMessageW(Item(kApply), BM_CLICK, 0, 0);
    EXPECT_EQ(Check(kApply), BST_UNCHECKED);
    EXPECT_EQ(Focused(), kApply);
    // Space clicks on the key's release on the platform, on its press on the stand-in, whose
    // terminal tells of no release: after the whole key the two agree.
    Type(VK_SPACE);
    EXPECT_EQ(Check(kApply), BST_CHECKED);
    Desktop::Click(dialog, Item(kApply));
    EXPECT_EQ(Check(kApply), BST_UNCHECKED);
    EXPECT_EQ(TakeCommands(),
              (Commands{{kApply, BN_CLICKED}, {kApply, BN_CLICKED}, {kApply, BN_CLICKED}}));
    EXPECT_EQ(SendMessageW(Item(kApply), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // A push button has no check.
    SendMessageW(Item(IDCANCEL), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Check(IDCANCEL), BST_UNCHECKED);
}

TEST_F(Buttons, AutoRadioButtonsCheckOnlyOneOfTheirGroup) {
    SendMessageW(Item(kGreen), BM_CLICK, 0, 0);
    EXPECT_EQ(Check(kGreen), BST_CHECKED);
    Desktop::Click(dialog, Item(kBlue));
    EXPECT_EQ(Check(kBlue), BST_CHECKED);
    EXPECT_EQ(Check(kGreen), BST_UNCHECKED);
    EXPECT_EQ(Check(kRed), BST_UNCHECKED);
    // BM_SETCHECK sets that one only.
    SendMessageW(Item(kRed), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Check(kRed), BST_CHECKED);
    EXPECT_EQ(Check(kBlue), BST_CHECKED);
    EXPECT_EQ(TakeCommands(), (Commands{{kGreen, BN_CLICKED}, {kBlue, BN_CLICKED}}));
}

TEST_F(Buttons, FocusNotificationsOnlyWithBsNotify) {
    SetFocus(Item(IDCANCEL));
    SetFocus(Item(kMore));
    Type(VK_SPACE);
    SetFocus(Item(IDCANCEL));
    EXPECT_EQ(TakeCommands(),
              (Commands{{kMore, BN_SETFOCUS}, {kMore, BN_CLICKED}, {kMore, BN_KILLFOCUS}}));
}

TEST_F(Buttons, TextsAndStaticClicks) {
    EXPECT_TRUE(SetWindowTextW(Item(kMore), L"Le&ss"));
    wchar_t text[8] = {};
    EXPECT_EQ(SendMessageW(Item(kMore), WM_GETTEXT, 8, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_EQ(std::wstring(text), L"Le&ss");
    EXPECT_EQ(SendMessageW(Item(kMore), WM_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), 2);
    EXPECT_EQ(std::wstring(text), L"Le");
    EXPECT_EQ(SendMessageW(Item(kChips), WM_GETTEXTLENGTH, 0, 0), 14);
    EXPECT_TRUE(SendMessageW(Item(kChips), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")));
    EXPECT_EQ(SendMessageW(Item(kChips), WM_GETTEXT, 8, reinterpret_cast<LPARAM>(text)), 0);
    // The new text's mnemonic counts.
    SetFocus(Item(kName));
    Type('S', kAlt);
    EXPECT_EQ(TakeCommands(), (Commands{{kMore, BN_SETFOCUS}, {kMore, BN_CLICKED}}));
    // A static notifies a click with SS_NOTIFY only.
    Desktop::Click(dialog, Item(kPlain));
    Desktop::Click(dialog, Item(kNameLabel));
    EXPECT_EQ(TakeCommands(), (Commands{{kPlain, STN_CLICKED}}));
}

} // namespace
