// The windows when the screen changes size: a screen too small for a window says what it
// needs instead of showing it cut, and a screen that grows back gives every window its old
// place and size.
#include "scripted_display.h"

#include "win/window.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

#include <string>

using platform::ui::InputEvent;

namespace {

std::wstring ScreenText() {
    platform::ui::RefreshScreen();
    const platform::ui::CellBuffer& screen = platform::ui::Screen();
    std::wstring text;
    for (int y = 0; y < screen.height(); ++y) {
        text += screen.RowText(y) + L"\n";
    }
    return text;
}

class ScreenResize : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::RefreshScreen();
        resizable = Window(L"Resizable", WS_THICKFRAME, 20, 5, 40, 12);
        fixed = Window(L"Fixed", WS_BORDER, 60, 2, 16, 6);
    }
    void TearDown() override {
        DestroyWindow(resizable);
        DestroyWindow(fixed);
    }
    static HWND Window(const wchar_t* caption, DWORD frame, int x, int y, int width, int height) {
        return CreateWindowExW(0, L"Static", caption, WS_POPUP | WS_VISIBLE | WS_CAPTION | frame, x,
                               y, width, height, nullptr, nullptr, nullptr, nullptr);
    }
    void ResizeTo(int width, int height) {
        display.SetSize(width, height);
        InputEvent event;
        event.kind = InputEvent::Kind::Resize;
        event.x = width;
        event.y = height;
        platform::ui::DispatchInput(event);
        platform::ui::RefreshScreen(); // as a modal loop does before it waits again
    }
    static RECT RectOf(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    uitest::ScriptedDisplay display;
    HWND resizable = nullptr;
    HWND fixed = nullptr;
};

TEST_F(ScreenResize, ATooSmallScreenSaysWhatItNeedsUntilItGrows) {
    ResizeTo(30, 10);
    std::wstring screen = ScreenText();
    EXPECT_NE(screen.find(L"Terminal too small:"), std::wstring::npos) << screen;
    EXPECT_NE(screen.find(L"need 40x12, have 30x10"), std::wstring::npos) << screen;
    EXPECT_EQ(screen.find(L"Resizable"), std::wstring::npos) << screen;
    EXPECT_EQ(platform::ui::Screen().cursorX, -1);
    ResizeTo(40, 12); // just enough
    screen = ScreenText();
    EXPECT_EQ(screen.find(L"too small"), std::wstring::npos) << screen;
    EXPECT_NE(screen.find(L"Resizable"), std::wstring::npos) << screen;
}

TEST_F(ScreenResize, AScreenThatShrinksAndGrowsBackGivesTheWindowsTheirPlaces) {
    const RECT resizableBefore = RectOf(resizable);
    const RECT fixedBefore = RectOf(fixed);
    ResizeTo(30, 10);
    EXPECT_EQ(RectOf(resizable).left, 0); // held on the screen as far as it goes
    ResizeTo(100, 30);
    const RECT grown = RectOf(resizable);
    EXPECT_EQ(grown.right - grown.left, 40 + 20); // by the change from the first screen
    EXPECT_EQ(grown.bottom - grown.top, 12 + 5);
    ResizeTo(80, 25);
    const RECT resizableAfter = RectOf(resizable);
    const RECT fixedAfter = RectOf(fixed);
    EXPECT_TRUE(EqualRect(&resizableAfter, &resizableBefore));
    EXPECT_TRUE(EqualRect(&fixedAfter, &fixedBefore));
}

} // namespace
