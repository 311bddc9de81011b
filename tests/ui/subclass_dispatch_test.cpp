// Messages to a window that a class-library object subclassed: its map's entries first, with
// Default() handing the message being handled on to the window's own procedure, every other
// message straight to that procedure, and nothing for an object that let go of the window.
#include "afx/ui.h"
#include "window_fixture.h"

#include <string>
#include <vector>

using namespace uitest;

namespace {

constexpr UINT kAnswer = WM_USER + 1;
constexpr UINT kNested = WM_USER + 2;

std::vector<std::wstring> seen;

// An edit that notes each text set on it before letting the edit take it, and answers a
// message of its own. The nested message arrives while WM_SETTEXT is being handled.
class CNotingEdit : public CEdit {
public:
    int answer = 7;

protected:
    afx_msg LRESULT OnSetText(WPARAM, LPARAM lParam) {
        const std::wstring text = reinterpret_cast<LPCWSTR>(lParam);
        seen.push_back(text);
        if (text == L"outer") {
            SendMessage(kNested, 3, 4);
        }
        return Default();
    }
    afx_msg LRESULT OnNested(WPARAM wParam, LPARAM lParam) {
        seen.push_back(L"nested " + std::to_wstring(wParam) + L" " + std::to_wstring(lParam));
        return Default();
    }
    afx_msg LRESULT OnAnswer(WPARAM, LPARAM) { return answer; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotingEdit, CEdit)
ON_MESSAGE(WM_SETTEXT, &CNotingEdit::OnSetText)
ON_MESSAGE(kNested, &CNotingEdit::OnNested)
ON_MESSAGE(kAnswer, &CNotingEdit::OnAnswer)
END_MESSAGE_MAP()

std::wstring TextOf(HWND window) {
    wchar_t text[64] = L"";
    GetWindowTextW(window, text, 64);
    return text;
}

class SubclassDispatch : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        seen.clear();
    }
};

TEST_F(SubclassDispatch, DefaultHandsOnTheMessageBeingHandledAfterANestedOne) {
    CNotingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(Control(WC_EDITW, 10, 0, 0, 0, 20, 1)));
    edit.SetWindowText(L"outer");
    EXPECT_EQ(TextOf(edit.m_hWnd), L"outer");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"outer", L"nested 3 4"}));
    // The edit's own procedure answered the nested message through Default(): an unknown
    // message gives 0 and changes nothing.
    EXPECT_EQ(edit.SendMessage(kNested, 5, 6), 0);
    EXPECT_EQ(TextOf(edit.m_hWnd), L"outer");
}

TEST_F(SubclassDispatch, MessagesWithoutAnEntryReachTheWindowsOwnProcedure) {
    CListBox list;
    ASSERT_TRUE(list.SubclassWindow(Control(WC_LISTBOXW, 11, 0, 0, 0, 20, 5)));
    int expected = 0;
    for (const wchar_t* text : {L"ANGBASE", L"ANGDIR", L"AREA"}) {
        EXPECT_EQ(list.AddString(text), expected++);
    }
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.SetItemData(1, 42), TRUE); // as the real platform gives
    EXPECT_EQ(list.GetItemData(1), 42u);
    CString text;
    list.GetText(2, text);
    EXPECT_EQ(std::wstring(text.GetString()), L"AREA");
}

// Two subclassed windows in turn, then one let go of (its messages no longer reach the
// object) and taken by another object, then the other detached.
TEST_F(SubclassDispatch, EachWindowReachesTheObjectThatHoldsItNow) {
    CNotingEdit first;
    CNotingEdit second;
    second.answer = 9;
    const HWND one = Control(WC_EDITW, 12, 0, 0, 0, 20, 1);
    const HWND two = Control(WC_EDITW, 13, 0, 0, 1, 20, 1);
    ASSERT_TRUE(first.SubclassWindow(one));
    ASSERT_TRUE(second.SubclassWindow(two));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(SendMessageW(one, kAnswer, 0, 0), 7);
        EXPECT_EQ(SendMessageW(two, kAnswer, 0, 0), 9);
    }
    EXPECT_EQ(first.UnsubclassWindow(), one);
    EXPECT_EQ(CWnd::FromHandlePermanent(one), nullptr);
    EXPECT_EQ(SendMessageW(one, kAnswer, 0, 0), 0);
    SetWindowTextW(one, L"plain");
    EXPECT_EQ(TextOf(one), L"plain");
    EXPECT_TRUE(seen.empty());

    CNotingEdit third;
    third.answer = 11;
    ASSERT_TRUE(third.SubclassWindow(one));
    EXPECT_EQ(SendMessageW(one, kAnswer, 0, 0), 11);
    EXPECT_EQ(CWnd::FromHandlePermanent(one), &third);
    EXPECT_EQ(SendMessageW(two, kAnswer, 0, 0), 9);
    // Detached but not given back its procedure: the window has no object to reach.
    EXPECT_EQ(second.Detach(), two);
    EXPECT_EQ(SendMessageW(two, kAnswer, 0, 0), 0);
    EXPECT_EQ(SendMessageW(one, kAnswer, 0, 0), 11);
}

// A window destroyed under its object: the object lets go and a message for the stale
// handle reaches nothing.
TEST_F(SubclassDispatch, ADestroyedWindowsObjectGetsNothingMore) {
    CNotingEdit edit;
    const HWND window = Control(WC_EDITW, 14, 0, 0, 0, 20, 1);
    ASSERT_TRUE(edit.SubclassWindow(window));
    EXPECT_EQ(SendMessageW(window, kAnswer, 0, 0), 7);
    DestroyWindow(window);
    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
    EXPECT_EQ(SendMessageW(window, kAnswer, 0, 0), 0);
}

} // namespace
