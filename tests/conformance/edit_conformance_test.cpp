// The edit control against the real platform's: the clipboard (WM_COPY, WM_CUT, WM_PASTE and
// the keys' control characters), undo, and what they notify.
#include "desktop.h"
#include "notifying_parent.h"

#include "win/clipboard.h"
#include "win/controls.h"
#include "win/messages.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using conformance::Notifications;

// Drives a single-line EDIT control with messages and key presses and checks its text, its
// selection, the clipboard and the codes its parent was notified with. The fixture makes a fresh
// parent and child for each test, puts "clip" on the clipboard and empties the notification
// record. Its text setter empties that record again, so a test compares just what came after its
// last reset. The clipboard is opened and closed within each helper, because the control has to
// open it itself to copy, cut or paste.
void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // Counts the terminating null, which CF_UNICODETEXT requires and ClipboardText relies on to
    // find the end: "clip" takes 5 characters.
    const SIZE_T size = (text.size() + 1) * sizeof(wchar_t);
    // SetClipboardData wants movable memory, so the handle must be locked to get a pointer to
    // write through.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    ASSERT_NE(memory, nullptr);
    std::memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory, so it is not freed here.
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    CloseClipboard();
}

// The clipboard's text, or "(none)".
std::wstring ClipboardText(HWND owner) {
    // Having no text and failing to open the clipboard give different strings, so a failed
    // comparison tells which one happened.
    std::wstring text = L"(none)";
    if (!OpenClipboard(owner)) {
        return L"(not opened)";
    }
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT); memory != nullptr) {
        // The text is copied before the unlock; the handle stays the clipboard's and must not be
        // freed.
        text = static_cast<const wchar_t*>(GlobalLock(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return text;
}

class Edit : public testing::Test {
protected:
    void SetUp() override {
        parent = CreateWindowExW(0, conformance::NotifyingParentClass(), L"Conformance",
                                 WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(parent, nullptr);
        // For a child window the menu parameter carries the control's id. ES_AUTOHSCROLL lets the
        // text grow past the width of the box.
        edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 300,
                               24, parent, reinterpret_cast<HMENU>(conformance::kChildId), nullptr,
                               nullptr);
        ASSERT_NE(edit, nullptr);
        SetFocus(edit);
        PutOnClipboard(parent, L"clip");
        // Drops whatever creating the edit and giving it the focus notified.
        Notifications().clear();
    }
    // Destroys the child edit too, and runs before the desktop member is destroyed.
    void TearDown() override { DestroyWindow(parent); }

    // Setting the text can itself notify, so the record is emptied afterwards; call it before the
    // action under test.
    void SetText(const wchar_t* text) {
        SetWindowTextW(edit, text);
        Notifications().clear();
    }
    std::wstring Text() const {
        wchar_t text[256] = {};
        GetWindowTextW(edit, text, 256);
        return text;
    }
    // The end is exclusive, and equal values just place the caret: Select(1, 1) selects nothing.
    void Select(int start, int end) { SendMessageW(edit, EM_SETSEL, start, end); }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Sends WM_CHAR straight to the edit with no key-down before it, so control characters arrive
    // as characters too.
    void Type(const std::wstring& text) {
        for (const wchar_t ch : text) {
            SendMessageW(edit, WM_CHAR, ch, 1);
        }
    }

    conformance::Desktop desktop;
    HWND parent = nullptr;
    HWND edit = nullptr;
};

// What one change of the text notifies, in this order; the vectors are compared element by
// element.
const std::vector<int> kChange = {EN_UPDATE, EN_CHANGE};

TEST_F(Edit, CopyCutAndPasteByMessage) {
    SetText(L"hello world");
    Select(0, 5);
    SendMessageW(edit, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(parent), L"hello");
    EXPECT_EQ(Text(), L"hello world");
    EXPECT_TRUE(Notifications().empty());

    Select(5, 11);
    SendMessageW(edit, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(parent), L" world");
    EXPECT_EQ(Text(), L"hello");
    // Exactly one pair, so neither the copy before it nor the two selections notified.
    EXPECT_EQ(Notifications(), kChange);

    Select(0, 0);
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L" worldhello");
    // Six characters went in at position 0, so the caret stands after them at 6 with nothing
    // selected.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{6}, DWORD{6}));

    Select(0, 6);
    SendMessageW(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(Text(), L"hello");
    // WM_CLEAR deletes the selection without touching the clipboard, unlike WM_CUT.
    EXPECT_EQ(ClipboardText(parent), L" world");
}

TEST_F(Edit, CopyWithoutSelectionLeavesTheClipboard) {
    SetText(L"abc");
    Select(1, 1);
    SendMessageW(edit, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(parent), L"clip");
    // With nothing selected, a cut neither empties the clipboard nor removes a neighbouring
    // character.
    SendMessageW(edit, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(parent), L"clip");
    EXPECT_EQ(Text(), L"abc");
}

TEST_F(Edit, ControlCharactersOfTheKeys) {
    SetText(L"abcdef");
    Select(0, 3);
    // A control character's code is its letter's place in the alphabet: C is 3, X is 24 (0x18), V
    // is 22 (0x16) and Z is 26 (0x1A).
    Type(L"\x03"); // Ctrl+C
    EXPECT_EQ(ClipboardText(parent), L"abc");
    Select(3, 6);
    Type(L"\x18"); // Ctrl+X
    EXPECT_EQ(ClipboardText(parent), L"def");
    EXPECT_EQ(Text(), L"abc");
    Select(0, 0);
    Type(L"\x16"); // Ctrl+V
    EXPECT_EQ(Text(), L"defabc");
    // Takes back the paste, the latest change, and not the cut before it.
    Type(L"\x1A"); // Ctrl+Z
    EXPECT_EQ(Text(), L"abc");
}

// The edit of USER32 has no Ctrl+A (the common controls' newer edit has).
TEST_F(Edit, CtrlAIsNeitherTypedNorSelectsAll) {
    SetText(L"abc");
    // With the caret at 1, selecting all would show as 0 to 3 and a typed character would change
    // the text.
    Select(1, 1);
    Type(L"\x01");
    EXPECT_EQ(Selection(), std::make_pair(DWORD{1}, DWORD{1}));
    EXPECT_EQ(Text(), L"abc");
}

TEST_F(Edit, ShiftAndCtrlWithInsertAndDelete) {
    SetText(L"abcdef");
    Select(0, 2);
    conformance::Desktop::PressKey(edit, VK_INSERT, false, true); // Ctrl+Insert
    EXPECT_EQ(ClipboardText(parent), L"ab");
    EXPECT_EQ(Text(), L"abcdef");
    Select(4, 6);
    conformance::Desktop::PressKey(edit, VK_DELETE, true, false); // Shift+Delete
    EXPECT_EQ(ClipboardText(parent), L"ef");
    EXPECT_EQ(Text(), L"abcd");
    Select(0, 0);
    conformance::Desktop::PressKey(edit, VK_INSERT, true, false); // Shift+Insert
    EXPECT_EQ(Text(), L"efabcd");
    Select(0, 0);
    // Without Shift, Delete removes the character after the caret and leaves "ef" on the
    // clipboard.
    conformance::Desktop::PressKey(edit, VK_DELETE, false, false);
    EXPECT_EQ(Text(), L"fabcd");
    EXPECT_EQ(ClipboardText(parent), L"ef");
}

TEST_F(Edit, PasteKeepsToTheLimitAndTakesOneLine) {
    SetText(L"ab");
    // Two of the four characters are taken by "ab", so only "12" of the six pasted ones fits.
    SendMessageW(edit, EM_LIMITTEXT, 4, 0);
    PutOnClipboard(parent, L"123456");
    Select(2, 2);
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L"ab12");
    // the limit first, then what did fit
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_MAXTEXT, EN_UPDATE, EN_CHANGE}));
    // Raised so that the line break alone, not the limit, can shorten the next paste.
    SendMessageW(edit, EM_LIMITTEXT, 100, 0);
    PutOnClipboard(parent, L"x\r\ny");
    SetText(L"");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L"x");
}

TEST_F(Edit, ReadOnlyCopiesButNeitherCutsNorPastes) {
    SetText(L"abc");
    SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
    Select(0, 3);
    SendMessageW(edit, WM_CUT, 0, 0);
    EXPECT_EQ(Text(), L"abc");
    SendMessageW(edit, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(parent), L"abc");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L"abc");
    // The refused cut and paste are silent as well: no EN_UPDATE or EN_CHANGE for a change that
    // did not happen.
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(Edit, UndoTakesBackTheLastChangeAndUndoesItself) {
    SetText(L"abc");
    // Text set by the program cannot be undone.
    EXPECT_FALSE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    Select(3, 3);
    // Both characters are typed in a row and come back out with a single undo.
    Type(L"de");
    EXPECT_EQ(Text(), L"abcde");
    EXPECT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    Notifications().clear();
    EXPECT_TRUE(SendMessageW(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(), L"abc");
    // the change told once more as the selection is set again
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_CHANGE}));
    EXPECT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    // A second undo reverses the first, so it acts as a redo.
    SendMessageW(edit, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(), L"abcde");

    Select(0, 2);
    // Backspace, which with a selection deletes the selection and not the character before it.
    Type(L"\x08");
    EXPECT_EQ(Text(), L"cde");
    SendMessageW(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(Text(), L"abcde");
    // Undoing a deletion leaves the restored characters selected.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{0}, DWORD{2}));

    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    // The buffer is already empty here, and setting the text must not fill it.
    SetText(L"new");
    EXPECT_FALSE(SendMessageW(edit, EM_CANUNDO, 0, 0));
}

} // namespace
