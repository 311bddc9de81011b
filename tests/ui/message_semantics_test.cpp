// What the module relies on from messages: the order of posted messages, notifications
// from the user's input only, focus notifications, parent notifications and the point of
// a context menu.
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "platform/window_system.h"
#include "window_fixture.h"

#include <string>

using namespace uitest;
using platform::ui::DispatchInput;
using platform::ui::Key;
using platform::ui::MouseAction;

namespace {

constexpr UINT kAsk = WM_USER + 1;
constexpr UINT kLater = WM_USER + 2;

// Only for steps that hold an input event: std::get throws std::bad_variant_access for any other
// kind, such as a function step.
void Dispatch(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        DispatchInput(std::get<platform::ui::InputEvent>(step));
    }
}

} // namespace

class MessageSemantics : public WindowFixture {};

TEST_F(MessageSemantics, PostedMessageRunsAfterTheHandlerThatPostedIt) {
    std::vector<std::string> order;
    // Returning false lets the message go on to the default procedure, so the hook only watches.
    SetHook([&](HWND window, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == kAsk) {
            order.push_back("handler begins");
            PostMessageW(window, kLater, 0, 0);
            order.push_back("handler ends");
        } else if (message == kLater) {
            order.push_back("posted message");
        }
        return false;
    });
    SendMessageW(parent, kAsk, 0, 0);
    // SendMessageW has returned by now, yet kLater has not run: posting only queues it until
    // ProcessPostedMessages.
    EXPECT_EQ(order, (std::vector<std::string>{"handler begins", "handler ends"}));
    platform::ui::ProcessPostedMessages();
    EXPECT_EQ(order,
              (std::vector<std::string>{"handler begins", "handler ends", "posted message"}));
}

TEST_F(MessageSemantics, PostedMessagesKeepTheirOrder) {
    // wParam serves as a sequence number, so a swapped pair would show as a wrong value at its
    // index.
    for (WPARAM i = 0; i < 5; ++i) {
        PostMessageW(parent, kLater, i, 0);
    }
    platform::ui::ProcessPostedMessages();
    const auto got = Messages(kLater);
    ASSERT_EQ(got.size(), 5u);
    for (WPARAM i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].wParam, i);
    }
}

TEST_F(MessageSemantics, MessageForADestroyedWindowIsDropped) {
    const HWND child = CreateWindowExW(0, LoggerClass(), L"", WS_CHILD | WS_VISIBLE, 0, 0, 5, 1,
                                       parent, nullptr, nullptr, nullptr);
    // Both messages are queued while both windows exist. Destroying the child must remove or skip
    // the 7 without losing the 8 queued behind it.
    PostMessageW(child, kLater, 7, 0);
    PostMessageW(parent, kLater, 8, 0);
    DestroyWindow(child);
    platform::ui::ProcessPostedMessages();
    const auto got = Messages(kLater);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, parent);
}

// Calls on a destroyed window must report failure through their ordinary return values: zero,
// FALSE or null.
TEST_F(MessageSemantics, AStaleHandleFailsHarmlessly) {
    const HWND edit = Control(WC_EDITW, 10, 0, 0, 0, 10, 1);
    DestroyWindow(edit);
    RECT r{};
    POINT p{1, 1};
    // The buffer starts as "x" so that the later check proves GetWindowTextW wrote an empty
    // string, rather than leaving the buffer untouched.
    wchar_t text[8] = L"x";
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a")), 0);
    EXPECT_FALSE(PostMessageW(edit, kLater, 0, 0));
    EXPECT_FALSE(SetWindowTextW(edit, L"a"));
    EXPECT_EQ(GetWindowTextW(edit, text, 8), 0);
    EXPECT_EQ(text[0], L'\0');
    EXPECT_FALSE(GetWindowRect(edit, &r));
    EXPECT_FALSE(ScreenToClient(edit, &p));
    EXPECT_FALSE(EnableWindow(edit, FALSE));
    EXPECT_FALSE(DestroyWindow(edit));
    EXPECT_EQ(SetFocus(edit), nullptr);
    EXPECT_EQ(GetDlgItem(parent, 10), nullptr);
}

// Takes null, small numbers, values near and far from a real handle, and all bits set. None may be
// taken for a window, even when it lies just beside a valid handle.
TEST_F(MessageSemantics, AHandleNoWindowWasGivenNamesNothing) {
    const HWND real = Control(WC_EDITW, 11, 0, 0, 0, 10, 1);
    const auto value = reinterpret_cast<std::uintptr_t>(real);
    for (const std::uintptr_t bogus : {std::uintptr_t{0}, std::uintptr_t{1}, value + 1, value + 2,
                                       value + 4000, value - 0x100000, ~std::uintptr_t{0}}) {
        const HWND handle = reinterpret_cast<HWND>(bogus);
        EXPECT_FALSE(IsWindow(handle)) << bogus;
        EXPECT_EQ(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0), 0) << bogus;
        EXPECT_EQ(GetParent(handle), nullptr) << bogus;
    }
    EXPECT_TRUE(IsWindow(real));
}

// A list's page follows its window: after a resize the top item is kept on the last full
// page of the new size, and a style set later changes how it selects.
TEST_F(MessageSemantics, AListFollowsItsWindowsSizeAndStyle) {
    const HWND list = Control(WC_LISTBOXW, 60, 0, 0, 0, 20, 5);
    for (int i = 0; i < 20; ++i) {
        const std::wstring text = L"item" + std::to_wstring(i);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // With 20 items and 5 rows, the last full page starts at 20 - 5 = 15, so a request for 19 ends
    // at 15.
    EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 19, 0), LB_OKAY);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 15);
    // Ten rows move the start of the last full page to 20 - 10 = 10. The old top of 15 would leave
    // empty rows below the last item, so it is pulled back.
    MoveWindow(list, 0, 0, 20, 10, FALSE);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 10);
    // LB_GETSELCOUNT is an error for a single-selection list. That makes it a probe for whether
    // the style change below takes effect.
    EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), LB_ERR);
    SetWindowLongPtrW(list, GWL_STYLE, GetWindowLongPtrW(list, GWL_STYLE) | LBS_MULTIPLESEL);
    EXPECT_EQ(SendMessageW(list, LB_SETSEL, TRUE, 3), LB_OKAY);
    EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 1);
}

TEST_F(MessageSemantics, SetTextOnASingleLineEditSendsChange) {
    struct Case {
        DWORD style;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {EN_UPDATE, EN_CHANGE}},
        {ES_MULTILINE, {}}, // the platform sends nothing for a multi-line edit
    };
    int id = 20;
    for (const Case& c : cases) {
        // Each case gets its own control ID because the log is not cleared between them and
        // Notifications picks by ID.
        const HWND edit = Control(WC_EDITW, id, c.style, 0, 0, 10, 3);
        SetWindowTextW(edit, L"mask*");
        EXPECT_EQ(Notifications(id), c.expected) << "style " << c.style;
        ++id;
    }
}

TEST_F(MessageSemantics, TypingSendsChangeForEveryKey) {
    const HWND edit = Control(WC_EDITW, 30, WS_TABSTOP, 0, 0, 10, 1);
    SetFocus(edit);
    DispatchInput(CharEvent(U'a'));
    DispatchInput(CharEvent(U'b'));
    DispatchInput(KeyEvent(Key::Backspace));
    std::vector<int> changes;
    // The edit sends other codes as well, such as EN_SETFOCUS and EN_UPDATE, so only EN_CHANGE is
    // counted. Typing a and b and then Backspace makes three changes and leaves "a".
    for (int code : Notifications(30)) {
        if (code == EN_CHANGE) {
            changes.push_back(code);
        }
    }
    EXPECT_EQ(changes.size(), 3u);
    wchar_t text[8];
    GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(text, L"a");
}

TEST_F(MessageSemantics, FocusChangeSendsKillFocusThenSetFocus) {
    const HWND edit = Control(WC_EDITW, 40, WS_TABSTOP, 0, 0, 10, 1);
    const HWND button = Control(WC_BUTTONW, 41, WS_TABSTOP, 0, 2, 10, 1);
    SetFocus(edit);
    EXPECT_EQ(Notifications(40), (std::vector<int>{EN_SETFOCUS}));
    // Drops the edit's EN_SETFOCUS, so the next check sees only what moving the focus away sends.
    Log().clear();
    SetFocus(button);
    EXPECT_EQ(Notifications(40), (std::vector<int>{EN_KILLFOCUS}));
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(MessageSemantics, ListNotifiesSelectionChangesFromTheUserOnly) {
    struct Case {
        const char* name;
        DWORD style;
        int expectedNotifications;
    };
    // The notifying list expects 2: one change for the click and one for the Down key. Without
    // LBS_NOTIFY the selection moves just the same, but the parent hears nothing.
    const Case cases[] = {
        {"notifying list", LBS_NOTIFY | LBS_EXTENDEDSEL, 2},
        {"list without LBS_NOTIFY", LBS_EXTENDEDSEL, 0},
    };
    int id = 50;
    for (const Case& c : cases) {
        Log().clear();
        const HWND list = Control(WC_LISTBOXW, id, c.style, 0, 0, 20, 5);
        for (const wchar_t* item : {L"ANGBASE", L"ANGDIR", L"AREA"}) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        // Program calls: never a notification.
        SendMessageW(list, LB_SETSEL, TRUE, 1);
        // An index of -1 addresses all items, so this clears the selection made just before.
        SendMessageW(list, LB_SETSEL, FALSE, -1);
        SendMessageW(list, LB_SETCARETINDEX, 2, FALSE);
        SendMessageW(list, LB_SETTOPINDEX, 0, 0);
        EXPECT_TRUE(Notifications(id).empty()) << c.name;
        // The user: a click on the first item, then Down.
        Dispatch({MouseEvent(MouseAction::LeftDown, 2, 1), MouseEvent(MouseAction::LeftUp, 2, 1)});
        DispatchInput(KeyEvent(Key::Down));
        int changes = 0;
        for (int code : Notifications(id)) {
            changes += code == LBN_SELCHANGE ? 1 : 0;
        }
        EXPECT_EQ(changes, c.expectedNotifications) << c.name;
        // In an extended-selection list a plain Down replaces the selection: item 0 from the click
        // gives way to item 1, and the count stays 1.
        EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 1) << c.name;
        EXPECT_EQ(SendMessageW(list, LB_GETSEL, 1, 0), 1) << c.name;
        // The next case puts its list in the same place, so this one must be gone before the click
        // is repeated.
        DestroyWindow(list);
        ++id;
    }
}

// The two buttons differ in WS_EX_NOPARENTNOTIFY, and the test compares both their creation and a
// click on them.
TEST_F(MessageSemantics, ParentNotifyComesOnlyWithoutNoParentNotify) {
    const HWND quiet = Control(WC_BUTTONW, 60, 0, 2, 2, 10, 1, WS_EX_NOPARENTNOTIFY, L"Quiet");
    const HWND loud = Control(WC_BUTTONW, 61, 0, 2, 4, 10, 1, 0, L"Loud");
    // Only the loud one told of its creation.
    ASSERT_EQ(Messages(WM_PARENTNOTIFY).size(), 1u);
    EXPECT_EQ(LOWORD(Messages(WM_PARENTNOTIFY)[0].wParam), WM_CREATE);
    Log().clear();
    // Starts as a value that is neither null nor a real window, so finding null at the end proves
    // the hook ran and saw no focus.
    HWND focusAtNotify = reinterpret_cast<HWND>(1);
    SetHook([&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_PARENTNOTIFY) {
            focusAtNotify = GetFocus();
        }
        return false;
    });
    Dispatch(ClickOn(quiet));
    EXPECT_TRUE(Messages(WM_PARENTNOTIFY).empty());
    // Clears any focus left by the click on the quiet button. Otherwise the hook could see that
    // button instead of null.
    SetFocus(nullptr);
    Dispatch(ClickOn(loud));
    const auto notes = Messages(WM_PARENTNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(LOWORD(notes[0].wParam), WM_LBUTTONDOWN);
    // The point is in the parent's client coordinates, and names the button.
    const POINT p{GET_X_LPARAM(notes[0].lParam), GET_Y_LPARAM(notes[0].lParam)};
    EXPECT_EQ(ChildWindowFromPoint(parent, p), loud);
    // It comes before the button takes the focus with its own button-down message.
    EXPECT_EQ(focusAtNotify, nullptr);
    EXPECT_EQ(GetFocus(), loud);
}

TEST_F(MessageSemantics, ContextMenuComesWithTheScreenPointOrMinusOne) {
    const HWND list = Control(WC_LISTBOXW, 70, LBS_NOTIFY, 5, 3, 20, 6);
    RECT listRect{};
    GetWindowRect(list, &listRect);
    Dispatch(ClickOn(list, true));
    auto menus = Messages(WM_CONTEXTMENU);
    std::vector<LoggedMessage> atParent;
    // The message may be logged for more than one window as it is passed up. Only the parent's
    // copy counts here, and its wParam still names the list where it began.
    for (const auto& m : menus) {
        if (m.window == parent) {
            atParent.push_back(m);
        }
    }
    ASSERT_EQ(atParent.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(atParent[0].wParam), list);
    const POINT p{GET_X_LPARAM(atParent[0].lParam), GET_Y_LPARAM(atParent[0].lParam)};
    // Checks for the list's centre cell. A list from 5 to 25 covers columns 5 to 24, and (5 + 25 -
    // 1) / 2 gives 14.
    EXPECT_EQ(p.x, (listRect.left + listRect.right - 1) / 2);
    EXPECT_EQ(p.y, (listRect.top + listRect.bottom - 1) / 2);
    EXPECT_TRUE(PtInRect(&listRect, p));

    struct KeyCase {
        Key key;
        std::uint8_t modifiers;
    };
    // Shift+F10 and the Menu key both ask for a context menu without a pointer position, which is
    // reported as -1 for both coordinates. GET_X_LPARAM and GET_Y_LPARAM keep the sign, so the
    // halves read as -1 and not 65535.
    for (const KeyCase& c : {KeyCase{Key::F10, platform::ui::kModShift}, KeyCase{Key::Menu, 0}}) {
        // Emptied for each key, so a menu message from the first key cannot satisfy the check for
        // the second.
        Log().clear();
        SetFocus(list);
        DispatchInput(KeyEvent(c.key, c.modifiers));
        bool found = false;
        for (const auto& m : Messages(WM_CONTEXTMENU)) {
            if (m.window == parent) {
                found = true;
                EXPECT_EQ(GET_X_LPARAM(m.lParam), -1);
                EXPECT_EQ(GET_Y_LPARAM(m.lParam), -1);
            }
        }
        EXPECT_TRUE(found);
    }
}
