// The host's main window in the window system: what the user sees on the screen as keys
// arrive, with the display that shows nothing (80 x 25).
#include "zorn/command_line.h"
#include "zorn/host_window.h"

#include "win/window.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

namespace ui = platform::ui;

constexpr int kPromptRow = 24;

class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::SetDisplay(nullptr);
        window = CreateHostWindow();
        ASSERT_NE(window, nullptr);
        ui::SetHostWindow(window);
        SetFocus(window);
    }

    void TearDown() override {
        DestroyWindow(window);
        ui::SetHostWindow(nullptr);
    }

    void Press(ui::Key key) {
        ui::InputEvent event;
        event.kind = ui::InputEvent::Kind::Key;
        event.key = key;
        ui::DispatchInput(event);
    }

    void Type(const std::u32string& text) {
        for (char32_t ch : text) {
            ui::InputEvent event;
            event.kind = ui::InputEvent::Kind::Key;
            event.key = ui::Key::Character;
            event.ch = ch;
            ui::DispatchInput(event);
        }
    }

    // Row y of the screen without its trailing blanks.
    std::wstring Row(int y) {
        ui::RefreshScreen();
        std::wstring text = ui::Screen().RowText(y);
        text.erase(text.find_last_not_of(L' ') + 1);
        return text;
    }

    HWND window = nullptr;
};

TEST_F(HostWindowTest, PromptOnTheLastRowWithTheCaretAfterIt) {
    EXPECT_EQ(Row(kPromptRow), L"Command:");
    EXPECT_EQ(ui::Screen().cursorX, 9);
    EXPECT_EQ(ui::Screen().cursorY, kPromptRow);
    EXPECT_EQ(Row(0).substr(0, 2), L"┌─");
    EXPECT_EQ(Row(0).back(), L'┐');
}

TEST_F(HostWindowTest, TypedKeysEditTheLine) {
    Type(U"SETVR");
    Press(ui::Key::Left);
    Type(U"A");
    EXPECT_EQ(Row(kPromptRow), L"Command: SETVAR");
    EXPECT_EQ(ui::Screen().cursorX, 14);
    Press(ui::Key::Home);
    Press(ui::Key::Delete);
    Press(ui::Key::End);
    Press(ui::Key::Backspace);
    Type(U"中");
    EXPECT_EQ(Row(kPromptRow), L"Command: ETVA中");
    EXPECT_EQ(ui::Screen().cursorX, 15);
    Press(ui::Key::Escape);
    EXPECT_EQ(Row(kPromptRow), L"Command:");
}

TEST_F(HostWindowTest, EnterShowsTheLineInTheHistoryAndRunsIt) {
    Type(U"NOSUCHCOMMAND");
    Press(ui::Key::Enter);
    EXPECT_EQ(Row(kPromptRow), L"Command:");
    // The host's answer follows the line, just above the prompt.
    EXPECT_EQ(Row(kPromptRow - 2), L"Command: NOSUCHCOMMAND");
    EXPECT_NE(Row(kPromptRow - 1), L"");
    Press(ui::Key::Up);
    EXPECT_EQ(Row(kPromptRow), L"Command: NOSUCHCOMMAND");
}

TEST_F(HostWindowTest, HostOutputGoesToTheHistoryWhichScrollsBack) {
    for (int i = 1; i <= 9; ++i) {
        PrintLine(L"line " + std::to_wstring(i));
    }
    EXPECT_EQ(Row(kPromptRow - 3), L"line 7");
    EXPECT_EQ(Row(kPromptRow - 1), L"line 9");
    Press(ui::Key::PageUp);
    EXPECT_EQ(Row(kPromptRow - 3), L"line 4");
    Press(ui::Key::PageUp);
    Press(ui::Key::PageUp);
    EXPECT_EQ(Row(kPromptRow - 3), L"line 1");
    Press(ui::Key::PageDown);
    EXPECT_EQ(Row(kPromptRow - 3), L"line 4");
    // Typing shows the newest lines again.
    Type(U"x");
    EXPECT_EQ(Row(kPromptRow - 1), L"line 9");
}

TEST_F(HostWindowTest, ScreenResizeMovesThePrompt) {
    ui::InputEvent resize;
    resize.kind = ui::InputEvent::Kind::Resize;
    resize.x = 60;
    resize.y = 10;
    ui::DispatchInput(resize);
    Type(U"abc");
    // The display that shows nothing keeps its size; the window follows the event.
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 60);
    EXPECT_EQ(rect.bottom - rect.top, 10);
    EXPECT_EQ(Row(9), L"Command: abc");
    EXPECT_EQ(Row(5).substr(0, 2), L"└─");
    EXPECT_EQ(Row(4).substr(0, 3), L"│ └");
}

TEST_F(HostWindowTest, DestroyedWindowTakesNoMoreOutput) {
    DestroyWindow(window);
    PrintLine(L"after"); // goes to standard output again, and does not crash
    window = CreateHostWindow();
    ui::SetHostWindow(window);
    EXPECT_EQ(Row(kPromptRow - 1), L"");
}

} // namespace
} // namespace zorn
