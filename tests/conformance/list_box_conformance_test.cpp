// The list box against the real platform's: what its messages give, their errors, and which
// of them notify.
#include "list_box_fixture.h"
#include "platform_under_test.h"

#include <ostream>

namespace {

using conformance::Notifications;
using ListBox = conformance::ListBoxTest;

// Sends messages to a list box and checks what they return, how they report errors and that
// changes made by a program do not notify the parent. Each test first calls the fixture's Make
// with the style it needs, which gives a list of five items, and then works through Send and Item.
// The later tests follow the anchor and the caret, two positions kept apart from the selection
// itself.
TEST_F(ListBox, SortedItemsAndSearches) {
    Make(LBS_SORT);
    EXPECT_EQ(Send(LB_GETCOUNT), 5);
    EXPECT_EQ(Item(0), L"alpha");
    EXPECT_EQ(Item(1), L"alphabet");
    EXPECT_EQ(Item(2), L"beta");
    EXPECT_EQ(Item(3), L"delta");
    // Sorting ignores case: by character code the capital G would come before "alpha".
    EXPECT_EQ(Item(4), L"Gamma");
    // The length leaves out the terminating null: "alphabet" has 8 characters.
    EXPECT_EQ(Send(LB_GETTEXTLEN, 1), 8);
    EXPECT_EQ(Send(LB_GETTEXTLEN, 9), LB_ERR);
    // The search begins after the given index, so -1 begins at item 0. It matches the start of an
    // item and ignores case.
    EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ALPHA")), 0);
    // Begins at item 1, so it passes over "alpha" and finds "alphabet".
    EXPECT_EQ(Send(LB_FINDSTRING, 0, reinterpret_cast<LPARAM>(L"alpha")), 1);
    EXPECT_EQ(Send(LB_FINDSTRING, 1, reinterpret_cast<LPARAM>(L"alpha")), 0); // wraps
    EXPECT_EQ(
        Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ALPHABET")),
        1);
    // "alp" starts two of the items but equals neither, and the exact search needs the whole text.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"alp")),
              LB_ERR);
    EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"zz")),
              LB_ERR);
}

TEST_F(ListBox, SingleSelectionByMessageDoesNotNotify) {
    Make(0);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(LB_SETCURSEL, 2), 2);
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
    EXPECT_GT(Send(LB_GETSEL, 2), 0);
    EXPECT_EQ(Send(LB_GETSEL, 1), 0);
    EXPECT_EQ(Send(LB_GETSEL, 99), LB_ERR);
    EXPECT_EQ(Send(LB_SETCURSEL, 99), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), 2); // an index out of range changes nothing
    EXPECT_EQ(Send(LB_SETCURSEL, 1), 1);
    // Clearing the selection also returns LB_ERR although it works; only the LB_GETCURSEL that
    // follows tells it from a refused index.
    EXPECT_EQ(Send(LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBox, DeletingAndInserting) {
    Make(0);
    EXPECT_EQ(Send(LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(L"new")), 1);
    EXPECT_EQ(Item(1), L"new");
    // Index -1 appends. Five items and "new" make six, so "end" lands at index 6.
    EXPECT_EQ(Send(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"end")), 6);
    EXPECT_EQ(Send(LB_INSERTSTRING, 99, reinterpret_cast<LPARAM>(L"far")), LB_ERR);
    // Returns how many items remain, not an index: 7 less 1 is 6. The last index is then 5, so
    // deleting 6 fails.
    EXPECT_EQ(Send(LB_DELETESTRING, 0), 6);
    EXPECT_EQ(Send(LB_DELETESTRING, 6), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMDATA, 0, 42), TRUE); // not LB_OKAY
    EXPECT_EQ(Send(LB_SETITEMDATA, 99, 42), LB_ERR);
    EXPECT_EQ(Send(LB_GETITEMDATA, 0), 42);
    EXPECT_EQ(Send(LB_GETITEMDATA, 99), LB_ERR);
    Send(LB_RESETCONTENT);
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBox, ExtendedSelectionByMessage) {
    Make(LBS_EXTENDEDSEL);
    EXPECT_EQ(Send(LB_GETSELCOUNT), 0);
    // LB_SETSEL takes the on or off flag first and the index second, the reverse of what LB_GETSEL
    // might suggest.
    EXPECT_EQ(Send(LB_SETSEL, TRUE, 1), 0);
    EXPECT_EQ(Send(LB_SETSEL, TRUE, 3), 0);
    EXPECT_EQ(Send(LB_GETSELCOUNT), 2);
    int items[8] = {};
    // The 8 is the room in the array; the result is the number of indexes written, in ascending
    // order.
    EXPECT_EQ(Send(LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    EXPECT_EQ(Send(LB_SETSEL, TRUE, static_cast<LPARAM>(-1)), 0); // all
    EXPECT_EQ(Send(LB_GETSELCOUNT), 5);
    EXPECT_EQ(Send(LB_SETSEL, FALSE, static_cast<LPARAM>(-1)), 0);
    EXPECT_EQ(Send(LB_GETSELCOUNT), 0);
    EXPECT_EQ(Send(LB_SETSEL, TRUE, 99), LB_ERR);
    // LB_SETCURSEL is for single selection
    EXPECT_EQ(Send(LB_SETCURSEL, 2), LB_ERR);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBox, SingleSelectionHasNoSelectionCount) {
    Make(0);
    // An error and not 0, although nothing is selected: the message is for multiple-selection
    // lists.
    EXPECT_EQ(Send(LB_GETSELCOUNT), LB_ERR);
    int items[2] = {};
    EXPECT_EQ(Send(LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(items)), LB_ERR);
}

TEST_F(ListBox, SingleSelectionRefusesSetSel) {
    if (conformance::RunningUnderWine()) {
        GTEST_SKIP() << "Wine's list box selects the item and gives 0; Windows refuses LB_SETSEL "
                        "on a single-selection list";
    }
    Make(0);
    EXPECT_EQ(Send(LB_SETSEL, TRUE, 1), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    // Gives the list a selection, so that the refused "deselect all" can be seen to leave it
    // alone.
    Send(LB_SETCURSEL, 2);
    EXPECT_EQ(Send(LB_SETSEL, FALSE, static_cast<LPARAM>(-1)), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
}

} // namespace

namespace {

// Both positions in one value, so that a single comparison checks them together. -1 as the anchor
// means there is none.
struct Marks {
    LRESULT anchor;
    LRESULT caret;
    bool operator==(const Marks&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Marks; without it
// a failure would print raw bytes.
void PrintTo(const Marks& m, std::ostream* out) {
    *out << "anchor " << m.anchor << ", caret " << m.caret;
}

} // namespace

// Where a program's selection leaves the anchor and the caret: the next Shift-click or
// Shift+arrow extends from there.
TEST_F(ListBox, ProgramSelectionMovesAnchorAndCaret) {
    Make(LBS_EXTENDEDSEL);
    // Asks the list box anew at each call, so every check sees the state after the message just
    // sent.
    const auto marks = [this] { return Marks{Send(LB_GETANCHORINDEX), Send(LB_GETCARETINDEX)}; };
    // The caret is at item 0 from the start, even with nothing selected.
    EXPECT_EQ(marks(), (Marks{-1, 0})); // no anchor yet
    Send(LB_SETSEL, TRUE, 2);
    EXPECT_EQ(marks(), (Marks{2, 2}));
    Send(LB_SETSEL, TRUE, 4);
    EXPECT_EQ(marks(), (Marks{4, 4}));
    Send(LB_SETSEL, FALSE, 3); // deselecting moves neither
    EXPECT_EQ(marks(), (Marks{4, 4}));
    Send(LB_SETSEL, TRUE, static_cast<LPARAM>(-1)); // all: no anchor
    // Only the anchor is dropped; the caret stays at 4, where the last single selection put it.
    EXPECT_EQ(marks(), (Marks{-1, 4}));
    // Moving one of the two marks by its own message leaves the other as it was.
    Send(LB_SETCARETINDEX, 1);
    EXPECT_EQ(marks(), (Marks{-1, 1}));
    Send(LB_SETANCHORINDEX, 0);
    EXPECT_EQ(marks(), (Marks{0, 1}));
    // The low word is the first item and the high word the last, so this selects 1 to 3, yet it
    // moves neither mark.
    Send(LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
    EXPECT_EQ(marks(), (Marks{0, 1}));
    Send(LB_RESETCONTENT);
    // Emptying the list puts both marks back to their starting values, the caret at 0 though no
    // item is left.
    EXPECT_EQ(marks(), (Marks{-1, 0}));
}

// In a single-selection list the caret follows LB_SETCURSEL and stays when it selects
// nothing; the anchor is the user's alone.
TEST_F(ListBox, SetCurSelMovesTheCaretOnly) {
    Make(0);
    EXPECT_EQ(Send(LB_GETANCHORINDEX), -1);
    EXPECT_EQ(Send(LB_GETCARETINDEX), 0);
    Send(LB_SETCURSEL, 3);
    EXPECT_EQ(Send(LB_GETANCHORINDEX), -1);
    EXPECT_EQ(Send(LB_GETCARETINDEX), 3);
    // Clears the selection, but the caret keeps the last item chosen, 3.
    Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(LB_GETANCHORINDEX), -1);
    EXPECT_EQ(Send(LB_GETCARETINDEX), 3);
}
