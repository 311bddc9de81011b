// The resource library as Windows itself loads it: the texts, menu and icon through the
// system's calls, and the browser dialog laid out by the real dialog manager at the system
// font without a control that cuts off its text.
#include "IxTreskoRes/resource_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// TRUE for WM_INITDIALOG lets the system set the first focus; FALSE leaves every other message to
// the dialog manager.
INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class OnWindows : public ::testing::Test {
protected:
    void SetUp() override {
        library = LoadLibraryW(L"IxTreskoRes.dll");
        ASSERT_NE(library, nullptr) << GetLastError();
    }
    void TearDown() override {
        // The window goes before the library that holds its template. Tests that open no dialog
        // leave the handle null.
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        FreeLibrary(library);
    }

    // The dialog, or a skip where no display lets windows be made.
    bool OpenDialog() {
        // The dialog is modeless, so the call returns at once and the tests can measure it without
        // a message loop. The skip itself is left to the test, since GTEST_SKIP returns only from
        // the function it stands in.
        dialog = CreateDialogParamW(library, MAKEINTRESOURCEW(IDD_KORVEL), nullptr, &Proc, 0);
        return dialog != nullptr;
    }

    // Each control's rectangle in the dialog's client area, in pixels.
    std::vector<std::pair<HWND, RECT>> Controls() const {
        std::vector<std::pair<HWND, RECT>> controls;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(child, &r);
            // GetWindowRect gives screen coordinates. A RECT is laid out as two points, so a count
            // of 2 converts both corners.
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
            controls.emplace_back(child, r);
        }
        return controls;
    }

    HMODULE library = nullptr;
    HWND dialog = nullptr;
};

std::wstring Text(HMODULE library, UINT id) {
    const wchar_t* text = nullptr;
    // A size of 0 yields a pointer into the resource itself. Texts there need not end in a
    // terminator, so the returned length decides where the copy stops.
    const int length = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

// The last argument carries the address of the caller's set. An integer type arrives as a pointer
// whose value is the number, so that value is stored; TRUE asks for the next type.
BOOL CALLBACK AddType(HMODULE, LPWSTR type, LONG_PTR found) {
    reinterpret_cast<std::set<ULONG_PTR>*>(found)->insert(reinterpret_cast<ULONG_PTR>(type));
    return TRUE;
}

TEST_F(OnWindows, TheLibraryHoldsTheTextsMenuDialogAndIcon) {
    EXPECT_EQ(Text(library, IDS_CANNOT_OPEN_FILE), L"The file %s cannot be opened.");
    EXPECT_EQ(Text(library, IDS_LOAD_FILTER), L"Save files (*.svf)|*.svf|All files (*.*)|*.*||");
    std::set<ULONG_PTR> types;
    EnumResourceTypesW(library, &AddType, reinterpret_cast<LONG_PTR>(&types));
    EXPECT_EQ(types, (std::set<ULONG_PTR>{3, 4, 5, 6, 14}));
    const HMENU menu = LoadMenuW(library, MAKEINTRESOURCEW(IDR_LIST_MENU));
    ASSERT_NE(menu, nullptr);
    const HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetMenuItemCount(popup), 2);
    EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(ID_SELECT_ALL));
    // A loaded menu that belongs to no window must be destroyed by its loader; its popup goes with
    // it. The icon below is shared and needs no such call.
    DestroyMenu(menu);
    EXPECT_NE(LoadIconW(library, MAKEINTRESOURCEW(IDI_KORVEL)), nullptr);
}

TEST_F(OnWindows, ControlsLieInsideTheDialogWithoutOverlapping) {
    if (!OpenDialog()) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    RECT client{};
    GetClientRect(dialog, &client);
    const auto controls = Controls();
    // The exact count keeps the loops from passing on an empty or partial list.
    ASSERT_EQ(controls.size(), 23u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const RECT& a = controls[i].second;
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.right &&
                    a.bottom <= client.bottom)
            << "control " << i;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            RECT overlap{};
            // Right and bottom edges are exclusive, so controls that only touch do not intersect.
            EXPECT_FALSE(IntersectRect(&overlap, &a, &controls[j].second))
                << "controls " << i << ", " << j;
        }
    }
}

// The height of a line of the control's font, as it draws its text.
int LineHeight(HWND control) {
    // A null answer means that the control draws in the system font, which is measured instead.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The previous font goes back before the device context is released, so the control's font is
    // not left selected in it.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

TEST_F(OnWindows, NoOneLineControlCutsOffItsText) {
    if (!OpenDialog()) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    for (const auto& [control, rect] : Controls()) {
        wchar_t name[32] = {};
        GetClassNameW(control, name, 32);
        const std::wstring cls = name;
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        RECT client{};
        GetClientRect(control, &client);
        const int line = LineHeight(control);
        const int id = GetDlgCtrlID(control);
        // Multi-line edits are left out, as they can scroll to text that does not fit.
        if (_wcsicmp(name, L"Edit") == 0 && (style & ES_MULTILINE) == 0) {
            // The edit's text runs in its formatting rectangle, which must lie in the client.
            RECT text{};
            SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
            EXPECT_GE(text.bottom - text.top, line) << "edit " << id;
            EXPECT_LE(text.bottom, client.bottom) << "edit " << id;
        } else if (_wcsicmp(name, L"Static") == 0) {
            // A client rectangle starts at 0, so its bottom is its height.
            EXPECT_GE(client.bottom, line) << "static " << id;
        } else if (_wcsicmp(name, L"Button") == 0) {
            // The bevel takes an edge at the top and one at the bottom: with edges of 2 pixels and
            // a line of 16, the button needs 20.
            EXPECT_GE(client.bottom - 2 * GetSystemMetrics(SM_CYEDGE), line) << "button " << id;
        }
    }
}

} // namespace
