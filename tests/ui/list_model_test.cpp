// The list box's selection rules for the user's clicks and keys, and its program calls.
#include "controls/list_model.h"

#include <gtest/gtest.h>

using platform::ui::ListModel;

namespace {

// Checks the list model without a window: what clicks, keys and program calls do to the selection,
// caret, anchor, top index, texts and data. The table of selection cases replays actions through
// Apply on a fresh list of ten items and compares the end state. The other tests call the model
// directly, each on a list of its own. Most lists come from Filled, unsorted and named item0,
// item1 and so on, with a page size that the scrolling results depend on.
ListModel Filled(ListModel::Mode mode, int count, int pageSize = 4) {
    ListModel model;
    model.Configure(mode, false);
    for (int i = 0; i < count; ++i) {
        model.Add(L"item" + std::to_wstring(i));
    }
    model.SetPageSize(pageSize);
    return model;
}

enum class Action {
    Click,
    ShiftClick,
    CtrlClick,
    Down,
    ShiftDown,
    CtrlDown,
    Up,
    ShiftUp,
    Space,
    CtrlSpace,
    Home,
    End,
    PageDown
};

// Only the clicks use the index; the keys start from the caret. A step may ask for a place outside
// the list, and the model has to stop it: Up on item 0 asks for -1 and stays on 0.
void Apply(ListModel& m, Action action, int index) {
    switch (action) {
    case Action::Click:
        // The two flags are Shift and Ctrl, in this order, here as in the calls for moves and for
        // the space bar.
        m.UserClick(index, false, false);
        break;
    case Action::ShiftClick:
        m.UserClick(index, true, false);
        break;
    case Action::CtrlClick:
        m.UserClick(index, false, true);
        break;
    case Action::Down:
        m.UserMoveTo(m.Caret() + 1, false, false);
        break;
    case Action::ShiftDown:
        m.UserMoveTo(m.Caret() + 1, true, false);
        break;
    case Action::CtrlDown:
        m.UserMoveTo(m.Caret() + 1, false, true);
        break;
    case Action::Up:
        m.UserMoveTo(m.Caret() - 1, false, false);
        break;
    case Action::ShiftUp:
        m.UserMoveTo(m.Caret() - 1, true, false);
        break;
    case Action::Space:
        m.UserSpace(false, false);
        break;
    case Action::CtrlSpace:
        m.UserSpace(false, true);
        break;
    case Action::Home:
        m.UserMoveTo(0, false, false);
        break;
    case Action::End:
        m.UserMoveTo(m.Count() - 1, false, false);
        break;
    case Action::PageDown:
        // With a page of 4 and the caret on 0, this asks for item 3, the last one of that page.
        m.UserMoveTo(m.Caret() + m.PageSize() - 1, false, false);
        break;
    }
}

// The selected indexes are in ascending order. The caret is given apart because Ctrl can leave it
// on an unselected item: CtrlClickAddsAndRemoves ends with 4 and 6 selected and the caret on 1.
struct Case {
    const char* name;
    std::vector<std::pair<Action, int>> actions;
    std::vector<int> selected;
    int caret;
};

class ExtendedSelection : public ::testing::TestWithParam<Case> {};

TEST_P(ExtendedSelection, EndsWithTheExpectedSelectionAndCaret) {
    ListModel m = Filled(ListModel::Mode::Extended, 10);
    for (const auto& [action, index] : GetParam().actions) {
        Apply(m, action, index);
    }
    EXPECT_EQ(m.SelectedItems(100), GetParam().selected);
    // The count is compared on its own, so that one out of step with the selected items is
    // noticed.
    EXPECT_EQ(m.SelectedCount(), static_cast<int>(GetParam().selected.size()));
    EXPECT_EQ(m.Caret(), GetParam().caret);
}

// The Shift cases turn on the anchor. From a click on 1, two steps down select 1 to 3 and one step
// up leaves 1 to 2, as the range runs from the anchor to the caret. A Ctrl click moves the anchor:
// click 1, Ctrl 6, Shift 8 selects 6 to 8 and drops 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedSelection,
    ::testing::Values(
        Case{"ClickSelectsOne", {{Action::Click, 3}, {Action::Click, 5}}, {5}, 5},
        Case{"ShiftClickSelectsFromTheAnchor",
             {{Action::Click, 2}, {Action::ShiftClick, 5}},
             {2, 3, 4, 5},
             5},
        Case{"ShiftClickUpwards", {{Action::Click, 5}, {Action::ShiftClick, 3}}, {3, 4, 5}, 3},
        Case{"CtrlClickAddsAndRemoves",
             {{Action::Click, 1},
              {Action::CtrlClick, 4},
              {Action::CtrlClick, 6},
              {Action::CtrlClick, 1}},
             {4, 6},
             1},
        Case{"CtrlClickMovesTheAnchor",
             {{Action::Click, 1}, {Action::CtrlClick, 6}, {Action::ShiftClick, 8}},
             {6, 7, 8},
             8},
        Case{"DownMovesTheSelection",
             {{Action::Click, 1}, {Action::Down, 0}, {Action::Down, 0}},
             {3},
             3},
        Case{"ShiftDownExtends",
             {{Action::Click, 1}, {Action::ShiftDown, 0}, {Action::ShiftDown, 0}},
             {1, 2, 3},
             3},
        Case{"ShiftUpShrinksBack",
             {{Action::Click, 1},
              {Action::ShiftDown, 0},
              {Action::ShiftDown, 0},
              {Action::ShiftUp, 0}},
             {1, 2},
             2},
        Case{"CtrlDownMovesTheCaretOnly", {{Action::Click, 1}, {Action::CtrlDown, 0}}, {1}, 2},
        Case{"CtrlSpaceToggles",
             {{Action::Click, 1},
              {Action::CtrlDown, 0},
              {Action::CtrlDown, 0},
              {Action::CtrlSpace, 0}},
             {1, 3},
             3},
        Case{"SpaceSelectsTheCaretAlone",
             {{Action::Click, 1}, {Action::CtrlDown, 0}, {Action::Space, 0}},
             {2},
             2},
        Case{"UpStopsAtTheTop", {{Action::Click, 0}, {Action::Up, 0}}, {0}, 0},
        Case{"DownStopsAtTheEnd", {{Action::Click, 9}, {Action::Down, 0}}, {9}, 9},
        Case{"HomeAndEnd", {{Action::Click, 4}, {Action::End, 0}}, {9}, 9},
        Case{"PageDownMovesAPage", {{Action::Click, 0}, {Action::PageDown, 0}}, {3}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// As the real platform's: selecting an item makes it the caret and the anchor.
TEST(ListModel, SetSelMovesTheCaretAndScrollsTheItemIntoView) {
    ListModel m = Filled(ListModel::Mode::Extended, 20);
    // A filled list has no anchor until an item is selected.
    EXPECT_EQ(m.Anchor(), -1);
    EXPECT_TRUE(m.SetSel(true, 12));
    EXPECT_EQ(m.Caret(), 12);
    EXPECT_EQ(m.Anchor(), 12);
    // The list scrolls just far enough: with a page of 4, top 9 shows items 9 to 12.
    EXPECT_EQ(m.Top(), 9);
    EXPECT_TRUE(m.SetSel(false, 3));
    // Deselecting an item does not move the caret.
    EXPECT_EQ(m.Caret(), 12);
    // The index -1 stands for all items; selecting them all also clears the anchor.
    EXPECT_TRUE(m.SetSel(true, -1));
    EXPECT_EQ(m.SelectedCount(), 20);
    EXPECT_EQ(m.Anchor(), -1);
    EXPECT_TRUE(m.SetSel(false, -1));
    EXPECT_EQ(m.SelectedCount(), 0);
    // The last index is 19, so 20 is refused.
    EXPECT_FALSE(m.SetSel(true, 20));
}

TEST(ListModel, SetSelIsRefusedBySingleSelectionLists) {
    ListModel m = Filled(ListModel::Mode::Single, 3);
    EXPECT_FALSE(m.SetSel(true, 1));
    // A single-selection list is set through this call instead, and -1 clears it.
    m.SetCurSel(2);
    EXPECT_EQ(m.CurSel(), 2);
    m.SetCurSel(-1);
    EXPECT_EQ(m.CurSel(), -1);
}

TEST(ListModel, TopIndexIsClampedToTheLastFullPage) {
    ListModel m = Filled(ListModel::Mode::Extended, 10, 4);
    EXPECT_TRUE(m.SetTop(9));
    // Ten items less a page of 4 make 6 the highest top. An index inside the list is accepted and
    // lowered to that, while 10 is outside and refused.
    EXPECT_EQ(m.Top(), 6);
    EXPECT_FALSE(m.SetTop(10));
    m.ScrollBy(-100);
    EXPECT_EQ(m.Top(), 0);
}

TEST(ListModel, SortedListsPlaceItemsWithoutRegardToCase) {
    ListModel m;
    m.Configure(ListModel::Mode::Extended, true);
    for (const wchar_t* text : {L"beta", L"Alpha", L"gamma", L"ALPHA2", L"Beta0"}) {
        m.Add(text);
    }
    std::vector<std::wstring> order;
    for (int i = 0; i < m.Count(); ++i) {
        order.push_back(m.Text(i));
    }
    // An order by character codes would put ALPHA2 before Alpha and Beta0 before beta.
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Alpha", L"ALPHA2", L"beta", L"Beta0", L"gamma"}));
}

TEST(ListModel, DeletingKeepsSelectionCountAndIndexesInStep) {
    ListModel m = Filled(ListModel::Mode::Extended, 5);
    m.UserClick(1, false, false);
    m.UserClick(3, false, true);
    // The result is the number of items left. The selected item 3 moves up to 2 and takes the
    // caret along.
    EXPECT_EQ(m.Delete(1), 4);
    EXPECT_EQ(m.SelectedItems(10), (std::vector<int>{2}));
    EXPECT_EQ(m.Caret(), 2);
    // An index outside the list gives -1 for deleting and for inserting, and leaves the items as
    // they are.
    EXPECT_EQ(m.Delete(7), -1);
    EXPECT_EQ(m.Insert(9, L"x"), -1);
    EXPECT_EQ(m.Insert(0, L"first"), 0);
    // The insertion at 0 pushes the selected item from 2 to 3.
    EXPECT_EQ(m.SelectedItems(10), (std::vector<int>{3}));
}

// The texts after a run of deletions that leaves most of the text block unused (so that the
// live texts are moved together), then insertions among them.
TEST(ListModel, TextsAndDataSurviveDeletionsAndInsertions) {
    ListModel m = Filled(ListModel::Mode::Extended, 300);
    for (int i = 0; i < m.Count(); ++i) {
        // Data and text carry the same number, so an item that lost its own data shows up below.
        m.SetData(i, 1000 + i);
    }
    m.UserClick(297, false, false);
    for (int i = 0; i < 280; ++i) {
        // Each deletion at the front returns the count left, from 299 down to 20.
        ASSERT_EQ(m.Delete(0), 299 - i);
    }
    EXPECT_EQ(m.Insert(5, L"inserted"), 5);
    EXPECT_EQ(m.Add(L"last"), 21);
    ASSERT_EQ(m.Count(), 22);
    for (int i = 0; i < 20; ++i) {
        // Items from the insertion at 5 onward stand one place later: i = 5 is looked up at 6 and
        // must be item285 with the data 1285.
        const int at = i < 5 ? i : i + 1;
        const std::wstring expected = L"item" + std::to_wstring(280 + i);
        EXPECT_EQ(m.Text(at), expected) << at;
        EXPECT_EQ(m.TextLength(at), static_cast<int>(expected.size())) << at;
        EXPECT_EQ(m.Data(at), 1280 + i) << at;
    }
    EXPECT_EQ(m.Text(5), std::wstring(L"inserted"));
    EXPECT_EQ(m.Data(5), 0);
    EXPECT_EQ(m.Text(21), std::wstring(L"last"));
    // Item 297 went to 17 with the 280 deletions and to 18 with the insertion before it.
    EXPECT_EQ(m.SelectedItems(10), (std::vector<int>{18}));
    // Past the end, the text is null and the length -1.
    EXPECT_EQ(m.Text(22), nullptr);
    EXPECT_EQ(m.TextLength(22), -1);
}

TEST(ListModel, AResetListRefillsWithItsNewTextsAlone) {
    ListModel m = Filled(ListModel::Mode::Single, 50);
    m.SetCurSel(40);
    m.Reset();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.CurSel(), -1);
    for (const wchar_t* text : {L"ANGBASE", L"", L"ANGDIR"}) {
        m.Add(text);
    }
    ASSERT_EQ(m.Count(), 3);
    EXPECT_EQ(m.Text(0), std::wstring(L"ANGBASE"));
    EXPECT_EQ(m.Text(1), std::wstring(L""));
    EXPECT_EQ(m.Text(2), std::wstring(L"ANGDIR"));
    EXPECT_EQ(m.Data(2), 0);
    // The selection of item 40 must not come back when the list fills again.
    EXPECT_EQ(m.CurSel(), -1);
}

// An item added with the text of another item, read where the list keeps it.
TEST(ListModel, AnItemsOwnTextCanBeAddedAgain) {
    ListModel m = Filled(ListModel::Mode::Single, 1);
    for (int i = 0; i < 1000; ++i) {
        // The argument points into the list's own storage, which Add may have to enlarge. The text
        // has to be taken over before the old storage goes, and the many rounds give it cause to
        // grow during such a call.
        ASSERT_EQ(m.Add(m.Text(i)), i + 1);
    }
    EXPECT_EQ(m.Text(1000), std::wstring(L"item0"));
}

TEST(ListModel, FindsByPrefixOrWholeTextWrappingAround) {
    ListModel m;
    m.Configure(ListModel::Mode::Single, false);
    for (const wchar_t* text : {L"UCSICON", L"DRAGMODE", L"UCSBASE", L"ucs"}) {
        m.Add(text);
    }
    // The search begins after the given index, so -1 starts at the first item. From 0 it passes
    // UCSICON and finds UCSBASE at 2; from 3 it goes round to 0. The flag asks for the whole text,
    // which is why "UCS" finds 3.
    EXPECT_EQ(m.Find(-1, L"ucs", false), 0);
    EXPECT_EQ(m.Find(0, L"ucs", false), 2);
    EXPECT_EQ(m.Find(2, L"UCS", true), 3);
    EXPECT_EQ(m.Find(3, L"ucsicon", true), 0);
    EXPECT_EQ(m.Find(-1, L"none", false), -1);
}

TEST(ListModel, SelectExactlyRefusesABadIndexAndChangesNothing) {
    ListModel m = Filled(ListModel::Mode::Extended, 4);
    m.UserClick(2, false, false);
    // Index 0 is valid and 9 is not; the good one must not be selected before the bad one is
    // noticed.
    EXPECT_FALSE(m.UserSelectExactly({0, 9}));
    EXPECT_EQ(m.SelectedItems(10), (std::vector<int>{2}));
    EXPECT_TRUE(m.UserSelectExactly({0, 3}));
    EXPECT_EQ(m.SelectedItems(10), (std::vector<int>{0, 3}));
    // The caret goes to the last index given.
    EXPECT_EQ(m.Caret(), 3);
    // An empty list of indexes is valid and clears the selection.
    EXPECT_TRUE(m.UserSelectExactly({}));
    EXPECT_EQ(m.SelectedCount(), 0);
}

} // namespace
