// The test module's resource library: a dialog, a menu and an icon.
#include "ui_test_ids.h"
#include "win/messages.h"
#include "win/resource.h"
#include "win/styles.h"

namespace {

// Dialog units are a quarter of a character wide, so Cols(30) is 120.
constexpr short Cols(int cells) {
    return static_cast<short>(cells * 4);
}
// Dialog units are an eighth of a character high, so Rows(11) is 88.
constexpr short Rows(int cells) {
    return static_cast<short>(cells * 8);
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kInput = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// BS_PUSHBUTTON is 0, so the OK button can add BS_DEFPUSHBUTTON to this without mixing two button
// types.
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// Positions are in character cells within the 52 by 11 of kDialog: the message line spans columns
// 1 to 50 on row 10, the last one. The two captions share 0xFFFF as they need no id of their own.
// The message line has SS_NOPREFIX so that an ampersand in its text is shown as it is.
const platform::res::DialogItem kItems[] = {
    {L"Static", L"Name:", 0xFFFF, Cols(1), Rows(0), Cols(6), Rows(1), kChild, 0},
    {L"Edit", L"", IDC_NAME, Cols(8), Rows(0), Cols(30), Rows(1), kInput, 0},
    {L"ListBox", L"", IDC_ITEMS, Cols(1), Rows(2), Cols(20), Rows(8),
     kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL, 0},
    {L"Static", L"Value:", 0xFFFF, Cols(23), Rows(2), Cols(6), Rows(1), kChild, 0},
    {L"Edit", L"", IDC_VALUE, Cols(30), Rows(2), Cols(20), Rows(1), kInput, 0},
    {L"Static", L"", IDC_MESSAGE, Cols(1), Rows(10), Cols(50), Rows(1), kChild | SS_NOPREFIX, 0},
    {L"Button", L"Ask", IDC_ASK, Cols(23), Rows(4), Cols(12), Rows(1), kButton, 0},
    {L"Button", L"Open...", IDC_OPEN, Cols(23), Rows(6), Cols(12), Rows(1), kButton, 0},
    {L"Button", L"Save...", IDC_SAVE, Cols(37), Rows(6), Cols(12), Rows(1), kButton, 0},
    {L"Button", L"OK", IDOK, Cols(23), Rows(8), Cols(12), Rows(1), kButton | BS_DEFPUSHBUTTON, 0},
    {L"Button", L"Cancel", IDCANCEL, Cols(37), Rows(8), Cols(12), Rows(1), kButton, 0},
};

// The item count comes from the array's size, so a control added to kItems is counted without a
// change here.
const platform::res::DialogTemplate kDialog = {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                               0,
                                               0,
                                               0,
                                               Cols(52),
                                               Rows(11),
                                               L"UI Test",
                                               kItems,
                                               sizeof kItems / sizeof kItems[0]};

const platform::res::MenuItem kPopupItems[] = {
    {MF_STRING, ID_SELECT_ALL, L"Select &all", nullptr, 0},
    {MF_SEPARATOR, 0, L"", nullptr, 0},
    {MF_STRING, ID_SELECT_NONE, L"Select &none", nullptr, 0},
};
// The commands hang under one top-level popup entry. Its own id is 0, because the entry opens
// kPopupItems and stands for no command.
const platform::res::MenuItem kMenuItems[] = {
    {MF_POPUP, 0, L"List", kPopupItems, sizeof kPopupItems / sizeof kPopupItems[0]},
};
// This count is written by hand and must grow with kMenuItems.
const platform::res::MenuTemplate kMenu = {kMenuItems, 1};

const platform::res::IconTemplate kIcon = {L"[T]", 2};

// The data pointers lead to three different template types, so the RT_ value in each row must
// match the structure it points to.
const platform::res::Entry kEntries[] = {
    {RT_DIALOG, IDD_UI_TEST, &kDialog},
    {RT_MENU, IDR_UI_TEST_MENU, &kMenu},
    {RT_ICON, IDI_UI_TEST, &kIcon},
};

const platform::res::StringEntry kStrings[] = {
    {1, L"UITEST"},
};

// The string count is a literal 1 and must follow kStrings, while the entry count follows its
// array.
const platform::res::Directory kDirectory = {kStrings, 1, kEntries,
                                             sizeof kEntries / sizeof kEntries[0]};

} // namespace

KORVEL_DECLARE_RESOURCES(kDirectory)
