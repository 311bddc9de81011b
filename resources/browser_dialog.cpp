#include "IxTreskoRes/resource_ids.h"
#include "resource_tables.h"

#include "win/styles.h"

namespace ixtresko {
namespace {

// Laid out in character cells of an 80 × 25 terminal; a cell is 4 × 8 dialog units.
constexpr short Cols(int cells) {
    return static_cast<short>(cells * 4);
}
constexpr short Rows(int cells) {
    return static_cast<short>(cells * 8);
}

constexpr WORD kLabel = 0xFFFF; // a static text that the code never addresses

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabelStyle = kChild | SS_LEFT;
constexpr DWORD kField = kChild | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD kInput = kChild | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// Columns of the details panel: labels, then the fields beside them.
constexpr int kPanel = 28;
constexpr int kField0 = 40;
constexpr int kFieldWidth = 35;

// Keeps its catalogue order: not sorted.
constexpr DWORD kListStyle = kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_EXTENDEDSEL |
                             LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kDescriptionStyle = kChild | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_LEFT |
                                    ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;

// In tab order. The list, the description and the message line span the rows between the
// mask and the buttons, so that a resize can grow them and move the buttons down; the
// buttons take the last row.
const platform::res::DialogItem kItems[] = {
    {L"Static", L"Mask:", kLabel, Cols(1), Rows(0), Cols(5), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_MASK, Cols(7), Rows(0), Cols(20), Rows(1), kInput, 0},
    {L"ListBox", L"", IDC_VARIABLE_LIST, Cols(1), Rows(1), Cols(26), Rows(18), kListStyle, 0},
    {L"Static", L"Type:", kLabel, Cols(kPanel), Rows(0), Cols(11), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_TYPE, Cols(kField0), Rows(0), Cols(20), Rows(1), kField, 0},
    {L"Static", L"Storage:", kLabel, Cols(kPanel), Rows(1), Cols(11), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_STORAGE, Cols(kField0), Rows(1), Cols(28), Rows(1), kField, 0},
    {L"Static", L"Catalogue:", kLabel, Cols(kPanel), Rows(2), Cols(11), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_CATALOGUE_VALUE, Cols(kField0), Rows(2), Cols(kFieldWidth), Rows(1), kField,
     0},
    {L"Static", L"Current:", kLabel, Cols(kPanel), Rows(3), Cols(11), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_CURRENT_VALUE, Cols(kField0), Rows(3), Cols(kFieldWidth), Rows(1), kField,
     0},
    {L"Static", L"New value:", kLabel, Cols(kPanel), Rows(4), Cols(11), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_NEW_VALUE, Cols(kField0), Rows(4), Cols(kFieldWidth), Rows(1), kInput, 0},
    {L"Static", L"Description:", kLabel, Cols(kPanel), Rows(5), Cols(13), Rows(1), kLabelStyle, 0},
    {L"Edit", L"", IDC_DESCRIPTION, Cols(kPanel), Rows(6), Cols(kField0 + kFieldWidth - kPanel),
     Rows(13), kDescriptionStyle, 0},
    {L"Static", L"", IDC_MESSAGE, Cols(1), Rows(19), Cols(74), Rows(1), kLabelStyle | SS_NOPREFIX,
     0},
    {L"Button", L"Load...", IDC_LOAD, Cols(1), Rows(20), Cols(12), Rows(1), kButton, 0},
    {L"Button", L"Save all...", IDC_SAVE, Cols(14), Rows(20), Cols(20), Rows(1), kButton, 0},
    {L"Button", L"OK", IDOK, Cols(47), Rows(20), Cols(8), Rows(1),
     kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {L"Button", L"Cancel", IDCANCEL, Cols(56), Rows(20), Cols(10), Rows(1), kButton, 0},
    {L"Button", L"Help", ID_HELP, Cols(67), Rows(20), Cols(8), Rows(1), kButton, 0},
};

} // namespace

// The size is the client area's, as in every dialog template: 76 × 21 cells, 78 × 23 with
// the frame, one column free at either side.
const platform::res::DialogTemplate kBrowserDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CENTER,
    0,
    0,
    0,
    Cols(76),
    Rows(21),
    L"Korvel - System Variables",
    kItems,
    sizeof(kItems) / sizeof(kItems[0]),
};

} // namespace ixtresko
