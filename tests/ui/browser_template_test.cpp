// The browser's dialog template in the window system: a long description wraps at words in
// its description box, its line break and tab stops kept.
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
