// A multi-line edit that wraps: its line count, the caret's moves over the wrapped lines, and
// its scroll range for the keys, the wheel and the scroll bar.
#include "win/controls.h"
#include "win/window.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

// At a text width of 10: "alpha beta ", "gamma ", "delta ", "epsilon ", "zeta eta ", "theta".
const wchar_t kText[] = L"alpha beta gamma delta epsilon zeta eta theta";
constexpr int kWrappedLines = 6;

class EditWrapping : public WindowFixture {
protected:
    // Framed, 12 x 6: a text area of 10 x 4, the scroll bar on the frame's right side.
    HWND Edit(DWORD style = 0) {
        const HWND edit =
            Control(WC_EDITW, 7, ES_MULTILINE | WS_VSCROLL | WS_BORDER | style, 0, 0, 12, 6);
        SetWindowTextW(edit, kText);
        return edit;
    }
    static DWORD Caret(HWND edit) {
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
        return end;
    }
    static int FirstLine(HWND edit) {
        return static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    }
    static void Press(HWND edit, WPARAM key) { SendMessageW(edit, WM_KEYDOWN, key, 0); }
};

TEST_F(EditWrapping, LinesWrapWithoutAutoHScrollOnly) {
    EXPECT_EQ(SendMessageW(Edit(), EM_GETLINECOUNT, 0, 0), kWrappedLines);
    EXPECT_EQ(SendMessageW(Edit(ES_AUTOHSCROLL), EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditWrapping, TheCaretMovesOverTheWrappedLines) {
    const HWND edit = Edit();
    SendMessageW(edit, EM_SETSEL, 3, 3); // "alp|ha"
    Press(edit, VK_DOWN);
    EXPECT_EQ(Caret(edit), 14u); // "gam|ma"
    Press(edit, VK_END);
    EXPECT_EQ(Caret(edit), 17u); // the end of "gamma ", where "delta" starts
    Press(edit, VK_DOWN);
    EXPECT_EQ(Caret(edit), 23u); // from column 6 of its own line: the end of "delta "
    Press(edit, VK_HOME);
    EXPECT_EQ(Caret(edit), 17u);
    Press(edit, VK_NEXT); // four lines down: past the last one
    EXPECT_EQ(Caret(edit), std::size(kText) - 1);
    EXPECT_EQ(FirstLine(edit), kWrappedLines - 4);
}

TEST_F(EditWrapping, ScrollingStopsWhenTheLastLineShows) {
    const HWND edit = Edit();
    SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); // three lines down
    EXPECT_EQ(FirstLine(edit), kWrappedLines - 4);
    SendMessageW(edit, EM_LINESCROLL, 0, -1);
    EXPECT_EQ(FirstLine(edit), 1);
    // The bar's up arrow is on the frame's right side, on the text's first row.
    SendMessageW(edit, WM_LBUTTONDOWN, 0, MAKELPARAM(11, 1));
    EXPECT_EQ(FirstLine(edit), 0);
    SendMessageW(edit, WM_LBUTTONDOWN, 0, MAKELPARAM(11, 4));
    EXPECT_EQ(FirstLine(edit), 1);
    EXPECT_EQ(Caret(edit), 0u); // a click on the bar leaves the caret
}

} // namespace
