// What the time between presses and typed characters decides: a double-click (a second
// press on the same window and cell within the double-click time, for a class that asks
// for them) and the list box's typed search (characters without a pause search together).
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/window.h"
#include "window_fixture.h"

#include <string>

using namespace uitest;
using platform::ui::DispatchInput;
using platform::ui::InputEvent;
using platform::ui::MouseAction;

namespace {

// A left click at a cell, at a time in milliseconds.
void ClickAt(int x, int y, std::uint32_t time) {
    for (MouseAction action : {MouseAction::LeftDown, MouseAction::LeftUp}) {
        InputEvent event = MouseEvent(action, x, y);
        event.time = time;
        DispatchInput(event);
    }
}

void TypeAt(wchar_t ch, std::uint32_t time) {
    InputEvent event = CharEvent(ch);
    event.time = time;
    DispatchInput(event);
}

int Count(const std::vector<int>& codes, int code) {
    int n = 0;
    for (int c : codes) {
        n += c == code ? 1 : 0;
    }
    return n;
}

class InputTiming : public WindowFixture {
protected:
    HWND List(int id, DWORD style = LBS_NOTIFY) {
        const HWND list = Control(WC_LISTBOXW, id, style, 0, 0, 20, 6);
        for (const wchar_t* item : {L"Cougar", L"Lemur", L"Leopard", L"Lion", L"Llama", L"Tiger"}) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        return list;
    }
    std::wstring Current(HWND list) {
        wchar_t text[32] = {};
        SendMessageW(list, LB_GETTEXT, SendMessageW(list, LB_GETCURSEL, 0, 0),
                     reinterpret_cast<LPARAM>(text));
        return text;
    }
};

TEST_F(InputTiming, ASecondPressOnTheSameCellInTimeIsADoubleClick) {
    struct Case {
        const char* name;
        int secondX;
        std::uint32_t secondAt; // the first press is at 10000
        int doubleClicks;
    };
    const Case cases[] = {
        {"in time", 2, 10000 + 500, 1},
        {"too late", 2, 10000 + 501, 0},
        {"on the next cell", 3, 10100, 0},
    };
    int id = 20;
    for (const Case& c : cases) {
        const HWND list = List(id);
        ClickAt(2, 1, 10000);
        ClickAt(c.secondX, 1, c.secondAt);
        EXPECT_EQ(Count(Notifications(id), LBN_DBLCLK), c.doubleClicks) << c.name;
        EXPECT_EQ(Count(Notifications(id), LBN_SELCHANGE), 2 - c.doubleClicks) << c.name;
        DestroyWindow(list);
        ++id;
    }
}

TEST_F(InputTiming, AThirdPressStartsANewDoubleClick) {
    List(30);
    ClickAt(2, 1, 1000);
    ClickAt(2, 1, 1100);
    ClickAt(2, 1, 1200);
    ClickAt(2, 1, 1300);
    EXPECT_EQ(Notifications(30), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK,
                                                   LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(InputTiming, EventsWithoutATimeComeLongAfterEachOther) {
    List(31);
    for (int i = 0; i < 2; ++i) {
        DispatchInput(MouseEvent(MouseAction::LeftDown, 2, 1));
        DispatchInput(MouseEvent(MouseAction::LeftUp, 2, 1));
    }
    EXPECT_EQ(Count(Notifications(31), LBN_DBLCLK), 0);
}

// The scroll bar of the stand-in's list lies on its own cells: a double-click there is two
// presses on the bar, as on the real platform's bar outside the client area.
TEST_F(InputTiming, ADoubleClickOnTheScrollBarScrollsTwice) {
    const auto make = [this](int id, int x) {
        const HWND list = Control(WC_LISTBOXW, id, LBS_NOTIFY | WS_VSCROLL, x, 0, 10, 6);
        for (int i = 0; i < 30; ++i) {
            const std::wstring item = L"item" + std::to_wstring(i);
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        return list;
    };
    const HWND apart = make(50, 0);
    const HWND quick = make(51, 20);
    RECT a{};
    RECT q{};
    GetWindowRect(apart, &a);
    GetWindowRect(quick, &q);
    ClickAt(a.right - 1, a.bottom - 2, 1000);
    ClickAt(a.right - 1, a.bottom - 2, 9000);
    ClickAt(q.right - 1, q.bottom - 2, 20000);
    ClickAt(q.right - 1, q.bottom - 2, 20100);
    EXPECT_GT(SendMessageW(apart, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageW(quick, LB_GETTOPINDEX, 0, 0), SendMessageW(apart, LB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(Count(Notifications(51), LBN_DBLCLK), 0);
}

// A button does not ask for double-clicks: quick presses are clicks.
TEST_F(InputTiming, AClassWithoutDoubleClicksGetsTwoClicks) {
    const HWND button = Control(WC_BUTTONW, 32, BS_PUSHBUTTON, 0, 8, 10, 1, 0, L"Press");
    RECT r{};
    GetWindowRect(button, &r);
    ClickAt(r.left + 2, r.top, 5000);
    ClickAt(r.left + 2, r.top, 5100);
    EXPECT_EQ(Count(Notifications(32), BN_CLICKED), 2);
}

TEST_F(InputTiming, TypedCharactersWithoutAPauseSearchTogether) {
    const HWND list = List(40);
    SetFocus(list);
    TypeAt(L'l', 1000);
    TypeAt(L'i', 1500);
    EXPECT_EQ(Current(list), L"Lion");
    TypeAt(L'l', 1500 + 1001); // after a pause: a new search, from the item after Lion
    EXPECT_EQ(Current(list), L"Llama");
    TypeAt(L'e', 2600);
    EXPECT_EQ(Current(list), L"Lemur"); // "le", from Llama on and round
    TypeAt(L't', 5000);
    TypeAt(L't', 5100);
    EXPECT_EQ(Current(list), L"Tiger"); // one item with that letter: it stays
}

} // namespace
