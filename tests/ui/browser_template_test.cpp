// The browser's dialog template in the window system: its controls on the cells they have
// always taken, and a long description that wraps at words in its description box, its line
// break and tab stops kept.
#include "scripted_display.h"

#include "IxTreskoRes/resource_ids.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/library.h"
#include "win/resource.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class BrowserTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("KORVEL_BIN");
        ASSERT_NE(folder, nullptr) << "KORVEL_BIN names the folder of the built libraries";
        platform::SetHostModuleFolder(folder);
        library = LoadLibraryW(L"IxTreskoRes.dll");
        ASSERT_NE(library, nullptr);
        const auto* tmpl = platform::res::FindDialog(library, MAKEINTRESOURCEW(IDD_KORVEL));
        ASSERT_NE(tmpl, nullptr);
        dialog = CreateDialogIndirectParamW(library, tmpl, nullptr, &Proc, 0);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
    }
    void TearDown() override {
        DestroyWindow(dialog);
        FreeLibrary(library);
    }

    // The rows inside the control's frame, as the screen shows them, blanks at the end cut.
    std::vector<std::wstring> RowsInside(HWND control) const {
        RECT r{};
        GetWindowRect(control, &r);
        platform::ui::RefreshScreen();
        const platform::ui::CellBuffer& screen = platform::ui::Screen();
        std::vector<std::wstring> rows;
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            std::wstring row =
                screen.RowText(y).substr(static_cast<std::size_t>(r.left + 1),
                                         static_cast<std::size_t>(r.right - r.left - 2));
            row.erase(row.find_last_not_of(L' ') + 1);
            rows.push_back(row);
        }
        return rows;
    }

    uitest::ScriptedDisplay display;
    HINSTANCE library = nullptr;
    HWND dialog = nullptr;
};

// In the template's order, in cells of the dialog's client area: the mask and the list on
// the left, the details panel on the right, the message line and the buttons below.
// The pending mark sits in the column between "New value:" and its edit, the pending count
// between Save and OK.
const RECT kCells[] = {
    {1, 0, 6, 1},     {7, 0, 27, 1},   {1, 1, 27, 19},   {28, 0, 39, 1},   {40, 0, 60, 1},
    {28, 1, 39, 2},   {40, 1, 68, 2},  {28, 2, 39, 3},   {40, 2, 75, 3},   {28, 3, 39, 4},
    {40, 3, 75, 4},   {28, 4, 39, 5},  {39, 4, 40, 5},   {40, 4, 75, 5},   {28, 5, 41, 6},
    {28, 6, 75, 19},  {1, 19, 75, 20}, {1, 20, 13, 21},  {14, 20, 34, 21}, {35, 20, 46, 21},
    {47, 20, 55, 21}, {56, 20, 66, 21}, {67, 20, 75, 21},
};

TEST_F(BrowserTemplate, ControlsTakeTheirCellsAndTheDialogFitsAnEightyByTwentyFourTerminal) {
    std::vector<RECT> cells;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        POINT topLeft{r.left, r.top};
        POINT bottomRight{r.right, r.bottom};
        ScreenToClient(dialog, &topLeft);
        ScreenToClient(dialog, &bottomRight);
        cells.push_back({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    }
    ASSERT_EQ(cells.size(), std::size(kCells));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].left, kCells[i].left) << "control " << i;
        EXPECT_EQ(cells[i].top, kCells[i].top) << "control " << i;
        EXPECT_EQ(cells[i].right, kCells[i].right) << "control " << i;
        EXPECT_EQ(cells[i].bottom, kCells[i].bottom) << "control " << i;
    }
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 76);
    EXPECT_EQ(client.bottom, 21);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    EXPECT_LE(frame.right - frame.left, 80);
    EXPECT_LE(frame.bottom - frame.top, 24);
}

TEST_F(BrowserTemplate, TheDescriptionWrapsAtWordsAndKeepsItsTabStops) {
    const HWND description = GetDlgItem(dialog, IDC_DESCRIPTION);
    ASSERT_NE(description, nullptr);
    const int stops[] = {14};
    SendMessageW(description, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops));
    SetWindowTextW(description, L"Direction of the zero angle, as an angle in radians measured "
                                L"from the x axis of the current coordinate system.\r\n"
                                L"0 counterclockwise\t1 clockwise");
    const std::vector<std::wstring> rows = RowsInside(description);
    ASSERT_GE(rows.size(), 5u);
    RECT r{};
    GetWindowRect(description, &r);
    ASSERT_EQ(r.right - r.left - 2, 45) << "the lines below are broken for 45 columns";
    EXPECT_EQ(rows[0], L"Direction of the zero angle, as an angle in");
    EXPECT_EQ(rows[1], L"radians measured from the x axis of the");
    EXPECT_EQ(rows[2], L"current coordinate system.");
    EXPECT_EQ(rows[3], L"0 counterclockwise   1 clockwise"); // the tab stop at column 21
    EXPECT_EQ(rows[4], L"");
    EXPECT_EQ(SendMessageW(description, EM_GETLINECOUNT, 0, 0), 4);
}

} // namespace
