#include "resource_library.h"

#include "IxTreskoRes/resource_ids.h"
#include "win/styles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::res::DialogItem;
using platform::res::DialogTemplate;

constexpr int kUnitsPerColumn = 4;

class BrowserDialog : public ResourceLibrary {
protected:
    void SetUp() override {
        dialog = platform::res::FindDialog(library, MAKEINTRESOURCEW(IDD_KORVEL));
        ASSERT_NE(dialog, nullptr);
    }

    const DialogItem* Item(WORD id) const {
        for (UINT i = 0; i < dialog->itemCount; ++i) {
            if (dialog->items[i].id == id) {
                return &dialog->items[i];
            }
        }
        return nullptr;
    }

    const DialogTemplate* dialog = nullptr;
};

struct ControlCase {
    WORD id;
    const wchar_t* className;
    DWORD requiredStyle;
    DWORD forbiddenStyle;
};

const ControlCase kControls[] = {
    {IDC_VARIABLE_LIST, L"ListBox", LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL, LBS_SORT},
    {IDC_DESCRIPTION, L"Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0},
    {IDC_CURRENT_VALUE, L"Edit", ES_READONLY, ES_MULTILINE},
    {IDC_CATALOGUE_VALUE, L"Edit", ES_READONLY, ES_MULTILINE},
    {IDC_STORAGE, L"Edit", ES_READONLY, ES_MULTILINE},
    {IDC_TYPE, L"Edit", ES_READONLY, ES_MULTILINE},
    {IDC_NEW_VALUE, L"Edit", WS_TABSTOP, ES_READONLY | ES_MULTILINE},
    {IDC_MASK, L"Edit", WS_TABSTOP, ES_READONLY | ES_MULTILINE},
    {IDC_MESSAGE, L"Static", 0, 0},
    {IDC_LOAD, L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON},
    {IDC_SAVE, L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON},
    {IDOK, L"Button", BS_DEFPUSHBUTTON, 0},
    {IDCANCEL, L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON},
    {ID_HELP, L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON},
};

TEST_F(BrowserDialog, HoldsEveryControlWithItsClassAndStyle) {
    for (const ControlCase& c : kControls) {
        const DialogItem* item = Item(c.id);
        ASSERT_NE(item, nullptr) << "control " << c.id;
        EXPECT_EQ(std::wstring(item->className), c.className) << "control " << c.id;
        EXPECT_EQ(item->style & (WS_CHILD | WS_VISIBLE), DWORD{WS_CHILD | WS_VISIBLE});
        EXPECT_EQ(item->style & c.requiredStyle, c.requiredStyle) << "control " << c.id;
        EXPECT_EQ(item->style & c.forbiddenStyle, 0u) << "control " << c.id;
    }
}

struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const DialogItem& item) {
    return {item.x, item.y, item.x + item.cx, item.y + item.cy};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(BrowserDialog, IsResizableWithACaption) {
    EXPECT_NE(dialog->style & WS_THICKFRAME, 0u);
    EXPECT_NE(std::wstring(dialog->caption), L"");
}

// As the real dialog manager lays it out: every control inside the dialog, no two on the same
// dialog unit.
TEST_F(BrowserDialog, ControlsLieInsideTheDialogWithoutOverlapping) {
    for (UINT i = 0; i < dialog->itemCount; ++i) {
        const Box box = BoxOf(dialog->items[i]);
        EXPECT_GE(box.left, 0) << "item " << i;
        EXPECT_GE(box.top, 0) << "item " << i;
        EXPECT_LE(box.right, dialog->cx) << "item " << i;
        EXPECT_LE(box.bottom, dialog->cy) << "item " << i;
        for (UINT j = i + 1; j < dialog->itemCount; ++j) {
            EXPECT_FALSE(Overlap(box, BoxOf(dialog->items[j]))) << "items " << i << ", " << j;
        }
    }
}

// A line of text is 8 units tall at any dialog font: a label needs those 8, a field with a
// border two more for its sunken edge, a button two more for its bevel. Shorter ones show
// their text clipped.
TEST_F(BrowserDialog, OneLineControlsAreTallEnoughForTheirText) {
    for (UINT i = 0; i < dialog->itemCount; ++i) {
        const DialogItem& item = dialog->items[i];
        const std::wstring cls = item.className;
        if (cls == L"Static") {
            EXPECT_GE(item.cy, 8) << "item " << i;
        } else if (cls == L"Edit" && (item.style & ES_MULTILINE) == 0) {
            EXPECT_GE(item.cy, (item.style & WS_BORDER) != 0 ? 10 : 8) << "item " << i;
        } else if (cls == L"Button") {
            EXPECT_GE(item.cy, 10) << "item " << i;
        }
    }
}

// When the dialog grows, the list and the description grow down and the message line and
// buttons move down: so the growing controls lie above the moving ones.
TEST_F(BrowserDialog, GrowingControlsLieAboveTheMovingOnes) {
    const std::vector<WORD> moving = {IDC_MESSAGE, IDC_LOAD, IDC_SAVE, IDOK, IDCANCEL, ID_HELP};
    for (const WORD growing : {IDC_VARIABLE_LIST, IDC_DESCRIPTION}) {
        for (const WORD id : moving) {
            EXPECT_LE(BoxOf(*Item(growing)).bottom, BoxOf(*Item(id)).top) << growing << " " << id;
        }
    }
    for (const WORD id : {IDC_LOAD, IDC_SAVE, IDOK, IDCANCEL, ID_HELP}) {
        EXPECT_LE(BoxOf(*Item(IDC_MESSAGE)).bottom, BoxOf(*Item(id)).top) << id;
    }
}

// Every caption that the Save button takes fits it, with room for the button's brackets.
TEST_F(BrowserDialog, SaveCaptionsFitTheSaveButton) {
    const int columns = Item(IDC_SAVE)->cx / kUnitsPerColumn;
    for (const UINT id : {IDS_SAVE_ONE_ALL, IDS_SAVE_SELECTED, IDS_SAVE_ONE_FILTERED}) {
        const wchar_t* caption = platform::res::FindString(library, id);
        ASSERT_NE(caption, nullptr);
        EXPECT_LE(static_cast<int>(std::wstring(caption).size()) + 4, columns) << "text " << id;
    }
}

} // namespace
