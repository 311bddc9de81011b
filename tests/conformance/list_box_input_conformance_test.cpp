// The list box's answer to the user against the real platform's: clicks with and without
// Shift and Ctrl, keys, typed characters and double-clicks, what each leaves as selection,
// anchor and caret, and which notifications come and in what order.
#include "list_box_fixture.h"
#include "platform_under_test.h"

#include <ostream>

namespace {

using conformance::Command;
using conformance::Notifications;

// Each text carries its own index, so the numbers in the expectations can be read as item texts:
// index 3 is item3. The namespace-scope list keeps its array alive for the whole run, and Make
// receives only a view of it.
const auto kTenItems = {L"item0", L"item1", L"item2", L"item3", L"item4",
                        L"item5", L"item6", L"item7", L"item8", L"item9"};
// Make sizes the list to exactly this many items, which fixes the length of a page. Page Down
// moves by one item less than that: from item 1 the caret lands on 1 + 5 = 6, as the PageDown
// cases expect. Changing this value changes those expectations.
constexpr int kRows = 6;

// One thing the user does: a click on an item, or a key.
struct Input {
    // The functions below fill Input by position, so the order of the members matters: kind,
    // value, shift, ctrl.
    enum Kind { Click, Key } kind;
    int value; // the item, or the virtual key
    bool shift = false;
    bool ctrl = false;
};
// Shares its name with the enumerator but not its scope: Input::Click is the kind, a bare Click(2)
// in a case builds the whole input.
Input Click(int item) {
    return {Input::Click, item};
}
Input ShiftClick(int item) {
    return {Input::Click, item, true, false};
}
Input CtrlClick(int item) {
    return {Input::Click, item, false, true};
}
Input ShiftCtrlClick(int item) {
    return {Input::Click, item, true, true};
}
// The key is stored as an int, because value also holds item indices, and Do turns it back into a
// UINT.
Input Press(UINT key, bool shift = false, bool ctrl = false) {
    return {Input::Key, static_cast<int>(key), shift, ctrl};
}

// One row of the tables below: the inputs are played in order on a fresh list, then the end state
// is compared. Selection, anchor and caret are checked once, after the last input, while changes
// is checked for each input and so must be exactly as long as inputs.
struct SelectionCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and made of
    // characters that GoogleTest accepts in a name. The same name may return in another suite, as
    // Click does in Single and Extended.
    const char* name;
    DWORD style;
    std::vector<Input> inputs;
    // Indices in ascending order, whatever the order of the clicks: LB_GETSELITEMS reports them
    // so, and the vectors are compared element by element.
    std::vector<int> selected;
    // -1 where the list has no anchor, as after a Shift-click on a list where nothing was selected
    // yet.
    int anchor;
    int caret;
    // LBN_SELCHANGE notifications, one count for each input.
    std::vector<int> changes;
    // Why Wine's list box gives otherwise, for a case where Windows is followed.
    const char* unlikeWine = nullptr;
};

// A reason works as a switch too: a case that carries one is skipped under Wine, with this text as
// the message, and runs elsewhere. It belongs on a case as soon as one of its inputs depends on
// the difference, even if another input is what the case is named for, as in
// ShiftDownAfterCtrlDown.
constexpr const char* kWineCtrlKeys =
    "Wine's list box takes Ctrl+arrows as plain arrows and Ctrl+Space as Space; Windows moves "
    "the caret alone and toggles";
constexpr const char* kWineSpaceInMultiple =
    "Wine's list box toggles with Space without telling the parent and keeps the anchor; the "
    "stand-in tells of each toggle by the user, as of a click's";
// In ShiftCtrlClickKeepsTheRest a plain Ctrl-click on item 5 would leave {1, 3, 5} with the anchor
// on 5. The case expects {1, 3, 4, 5} with the anchor still on 3.
constexpr const char* kWineShiftCtrlClick =
    "Wine's list box takes Shift+Ctrl-click as Ctrl-click; Windows adds the anchor's range";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SelectionCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* out) {
    *out << c.name;
}

// Serves both the table-driven cases, which read their row with GetParam, and the TEST_F further
// down, which has no parameter and must not call it.
class ListBoxInput : public conformance::ListBoxTest,
                     public testing::WithParamInterface<SelectionCase> {
protected:
    // Keys go through Desktop::PressKey with their modifiers, while a click is sent straight to
    // the list as messages that carry the modifiers in wParam. Send returns once the list has
    // handled the message, so the notifications of an input are there when Do returns.
    void Do(const Input& input) {
        if (input.kind == Input::Key) {
            conformance::Desktop::PressKey(list, static_cast<UINT>(input.value), input.shift,
                                           input.ctrl);
            return;
        }
        const WPARAM keys = (input.shift ? MK_SHIFT : 0) | (input.ctrl ? MK_CONTROL : 0);
        // Asked anew for each click, because the rectangle of an item follows the scroll position.
        // The item has to be in view: the cases click on items 0 to 5 only, which fit the six rows
        // of a list that has not scrolled.
        const POINT at = ItemCentre(input.value);
        Send(WM_LBUTTONDOWN, keys | MK_LBUTTON, MAKELPARAM(at.x, at.y));
        // By the time of this message the button is no longer down, so MK_LBUTTON is left out,
        // while Shift and Ctrl are still held.
        Send(WM_LBUTTONUP, keys, MAKELPARAM(at.x, at.y));
    }
};

// Plays one row of the tables. The notifications are emptied after each input, so that every count
// belongs to a single input: Click(2) followed by Ctrl+Down has to give {1, 0}, which a total of 1
// at the end could not tell from {0, 1}.
TEST_P(ListBoxInput, LeavesSelectionAnchorAndCaret) {
    const SelectionCase& c = GetParam();
    if (c.unlikeWine != nullptr && conformance::RunningUnderWine()) {
        GTEST_SKIP() << c.unlikeWine;
    }
    Make(c.style, kTenItems, kRows);
    // Focus is given before the inputs, so that the first click does not also have to move it. The
    // list reports gaining it, hence the second clearing after the one in Make.
    SetFocus(list);
    Notifications().clear();
    std::vector<int> changes;
    for (const Input& input : c.inputs) {
        Do(input);
        int count = 0;
        for (int code : Notifications()) {
            // Other codes are passed over here. Tests that care about the full sequence compare
            // Notifications() or Commands() as a whole.
            count += code == LBN_SELCHANGE ? 1 : 0;
        }
        changes.push_back(count);
        Notifications().clear();
    }
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(Send(LB_GETANCHORINDEX), c.anchor);
    EXPECT_EQ(Send(LB_GETCARETINDEX), c.caret);
    EXPECT_EQ(changes, c.changes);
}

// Without LBS_EXTENDEDSEL or LBS_MULTIPLESEL a list box holds one selection at most. Selected then
// gets LB_ERR for LB_GETSELCOUNT and falls back to LB_GETCURSEL.
constexpr DWORD kSingle = 0;
constexpr DWORD kExtended = LBS_EXTENDEDSEL;

// In a single-selection list selection, anchor and caret end on the same item, and Shift or Ctrl
// changes nothing: clicks on 1, 3 and 4 and then Shift+Down end on 5 alone. An arrow that cannot
// move still notifies, as Up on item 0 does, but Space on the selected item does not. From no
// selection End lands on item 0, not on 9.
INSTANTIATE_TEST_SUITE_P(
    Single, ListBoxInput,
    testing::Values(
        SelectionCase{"Click", kSingle, {Click(2)}, {2}, 2, 2, {1}},
        SelectionCase{
            "ClickTheSelectedItemAgain", kSingle, {Click(2), Click(2)}, {2}, 2, 2, {1, 1}},
        SelectionCase{"DownWithoutSelection", kSingle, {Press(VK_DOWN)}, {0}, 0, 0, {1}},
        SelectionCase{
            "DownAndUp", kSingle, {Click(2), Press(VK_DOWN), Press(VK_UP)}, {2}, 2, 2, {1, 1, 1}},
        SelectionCase{"UpAtTheTop", kSingle, {Click(0), Press(VK_UP)}, {0}, 0, 0, {1, 1}},
        SelectionCase{"EndWithoutSelection", kSingle, {Press(VK_END)}, {0}, 0, 0, {1}},
        SelectionCase{"EndAndHome", kSingle, {Press(VK_END), Press(VK_HOME)}, {0}, 0, 0, {1, 1}},
        SelectionCase{"PageDownAndUp",
                      kSingle,
                      {Click(1), Press(VK_NEXT), Press(VK_PRIOR)},
                      {1},
                      1,
                      1,
                      {1, 1, 1}},
        SelectionCase{"ShiftAndCtrlDoNotExtend",
                      kSingle,
                      {Click(1), ShiftClick(3), CtrlClick(4), Press(VK_DOWN, true, false)},
                      {5},
                      5,
                      5,
                      {1, 1, 1, 1}},
        SelectionCase{"CtrlDownMovesTheSelection",
                      kSingle,
                      {Click(1), Press(VK_DOWN, false, true)},
                      {2},
                      2,
                      2,
                      {1, 1}},
        SelectionCase{"Space", kSingle, {Click(1), Press(VK_SPACE)}, {1}, 1, 1, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain click or arrow selects one item and sets anchor and caret to it. Shift keeps the anchor
// and replaces the selection with the range up to the caret: after 2, Shift-click on 4 and then on
// 0 leaves {0, 1, 2}. Ctrl-click toggles one item and moves the anchor there, even when it
// deselects. Ctrl+arrow moves the caret alone and is silent, so 2, Ctrl+Down, Shift+Down gives
// caret 3, then 4, and the range {2, 3, 4}. Without an anchor, Shift moves only the caret and
// selects nothing, yet notifies.
INSTANTIATE_TEST_SUITE_P(
    Extended, ListBoxInput,
    testing::Values(
        SelectionCase{"Click", kExtended, {Click(2)}, {2}, 2, 2, {1}},
        SelectionCase{
            "ClickTheSelectedItemAgain", kExtended, {Click(2), Click(2)}, {2}, 2, 2, {1, 1}},
        SelectionCase{"ShiftClickExtendsFromTheAnchor",
                      kExtended,
                      {Click(1), ShiftClick(3)},
                      {1, 2, 3},
                      1,
                      3,
                      {1, 1}},
        SelectionCase{"ShiftClickBackKeepsTheAnchor",
                      kExtended,
                      {Click(2), ShiftClick(4), ShiftClick(0)},
                      {0, 1, 2},
                      2,
                      0,
                      {1, 1, 1}},
        SelectionCase{"CtrlClickAdds", kExtended, {Click(1), CtrlClick(3)}, {1, 3}, 3, 3, {1, 1}},
        SelectionCase{"CtrlClickRemoves",
                      kExtended,
                      {Click(1), CtrlClick(3), CtrlClick(1)},
                      {3},
                      1,
                      1,
                      {1, 1, 1}},
        SelectionCase{"ShiftClickAfterCtrlClickDropsTheRest",
                      kExtended,
                      {Click(1), CtrlClick(3), ShiftClick(5)},
                      {3, 4, 5},
                      3,
                      5,
                      {1, 1, 1}},
        SelectionCase{"ShiftCtrlClickKeepsTheRest",
                      kExtended,
                      {Click(1), CtrlClick(3), ShiftCtrlClick(5)},
                      {1, 3, 4, 5},
                      3,
                      5,
                      {1, 1, 1},
                      kWineShiftCtrlClick},
        SelectionCase{
            "DownMovesTheSelection", kExtended, {Click(2), Press(VK_DOWN)}, {3}, 3, 3, {1, 1}},
        SelectionCase{
            "DownAtTheBottom", kExtended, {Press(VK_END), Press(VK_DOWN)}, {9}, 9, 9, {1, 1}},
        SelectionCase{"ShiftClickOnANewList", kExtended, {ShiftClick(3)}, {}, -1, 3, {1}},
        SelectionCase{
            "ShiftDownOnANewList", kExtended, {Press(VK_DOWN, true, false)}, {}, -1, 1, {1}},
        SelectionCase{"ShiftDownExtends",
                      kExtended,
                      {Click(2), Press(VK_DOWN, true, false), Press(VK_DOWN, true, false)},
                      {2, 3, 4},
                      2,
                      4,
                      {1, 1, 1}},
        SelectionCase{"CtrlDownMovesTheCaretOnly",
                      kExtended,
                      {Click(2), Press(VK_DOWN, false, true), Press(VK_DOWN, false, true)},
                      {2},
                      2,
                      4,
                      {1, 0, 0},
                      kWineCtrlKeys},
        SelectionCase{"CtrlSpaceToggles",
                      kExtended,
                      {Click(2), Press(VK_DOWN, false, true), Press(VK_SPACE, false, true)},
                      {2, 3},
                      3,
                      3,
                      {1, 0, 1},
                      kWineCtrlKeys},
        SelectionCase{"SpaceSelectsTheCaretItem",
                      kExtended,
                      {Click(2), Press(VK_DOWN, false, true), Press(VK_SPACE)},
                      {3},
                      3,
                      3,
                      {1, 0, 1},
                      kWineCtrlKeys},
        SelectionCase{"SpaceAfterShiftDown",
                      kExtended,
                      {Click(2), Press(VK_DOWN, true, false), Press(VK_SPACE)},
                      {3},
                      3,
                      3,
                      {1, 1, 1}},
        SelectionCase{"ShiftDownAfterCtrlDown",
                      kExtended,
                      {Click(2), Press(VK_DOWN, false, true), Press(VK_DOWN, true, false)},
                      {2, 3, 4},
                      2,
                      4,
                      {1, 0, 1},
                      kWineCtrlKeys},
        SelectionCase{"ShiftEnd",
                      kExtended,
                      {Click(2), Press(VK_END, true, false)},
                      {2, 3, 4, 5, 6, 7, 8, 9},
                      2,
                      9,
                      {1, 1}},
        SelectionCase{"ShiftHome",
                      kExtended,
                      {Click(5), Press(VK_HOME, true, false)},
                      {0, 1, 2, 3, 4, 5},
                      5,
                      0,
                      {1, 1}},
        SelectionCase{"PageDown", kExtended, {Click(1), Press(VK_NEXT)}, {6}, 6, 6, {1, 1}},
        SelectionCase{"ShiftPageDown",
                      kExtended,
                      {Click(1), Press(VK_NEXT, true, false)},
                      {1, 2, 3, 4, 5, 6},
                      1,
                      6,
                      {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr DWORD kMultiple = LBS_MULTIPLESEL;

// Each click toggles its item and takes anchor and caret along, with or without modifiers. Arrows
// move the caret and leave the anchor. In SpaceToggles the click selects 1, Down puts the caret on
// 2, the first Space selects 2 and the second clears it again, so {1} remains with the anchor on
// 2, and each of the four inputs notifies once.
INSTANTIATE_TEST_SUITE_P(
    Multiple, ListBoxInput,
    testing::Values(
        SelectionCase{
            "ClickToggles", kMultiple, {Click(1), Click(3), Click(1)}, {3}, 1, 1, {1, 1, 1}},
        SelectionCase{"ShiftAndCtrlClickToggleToo",
                      kMultiple,
                      {ShiftClick(1), CtrlClick(3)},
                      {1, 3},
                      3,
                      3,
                      {1, 1}},
        // The caret alone moves, and the parent is told all the same.
        SelectionCase{
            "DownMovesTheCaretOnly", kMultiple, {Click(1), Press(VK_DOWN)}, {1}, 1, 2, {1, 1}},
        SelectionCase{"ShiftDownMovesTheCaretOnly",
                      kMultiple,
                      {Click(1), Press(VK_DOWN, true, false)},
                      {1},
                      1,
                      2,
                      {1, 1}},
        SelectionCase{"SpaceToggles",
                      kMultiple,
                      {Click(1), Press(VK_DOWN), Press(VK_SPACE), Press(VK_SPACE)},
                      {1},
                      2,
                      2,
                      {1, 1, 1, 1},
                      kWineSpaceInMultiple}),
    [](const auto& info) { return std::string(info.param.name); });

// After a program selected every item there is no anchor: a Shift-click then extends from
// where it lands.
TEST_F(ListBoxInput, ShiftClickWithoutAnAnchor) {
    Make(kExtended, kTenItems, kRows);
    SetFocus(list);
    // An lParam of -1 addresses every item at once instead of a single index.
    Send(LB_SETSEL, TRUE, static_cast<LPARAM>(-1));
    // The case means nothing if an anchor is there, so the test stops here rather than check a
    // different situation.
    ASSERT_EQ(Send(LB_GETANCHORINDEX), -1);
    Do(ShiftClick(3));
    // All ten items stay selected and the anchor stays absent; the click moves the caret to 3 and
    // nothing else. On a list with nothing selected the same click leaves the selection empty, as
    // in ShiftClickOnANewList.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Send(LB_GETANCHORINDEX), -1);
    EXPECT_EQ(Send(LB_GETCARETINDEX), 3);
}

using ListBox = conformance::ListBoxTest;

// Focus moves before the selection changes: the control that loses it sees the old one.
TEST_F(ListBox, ClickFromAnEditMovesTheFocusFirst) {
    Make(0);
    // Placed at y = 210, below the list, which Make gives a height of 200 when no rows are asked
    // for. Its own id lets the expected commands tell the two controls apart.
    const HWND edit =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 210, 100, 24, parent,
                        reinterpret_cast<HMENU>(conformance::kChildId + 1), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    // Focusing the edit control may already have told the parent something; only what the click
    // causes is to be compared.
    conformance::ClearNotifications();
    const POINT at = ItemCentre(1);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // The whole sequence is compared, so an additional command fails the test as much as a wrong
    // order does.
    const std::vector<Command> expected = {{conformance::kChildId + 1, EN_KILLFOCUS},
                                           {conformance::kChildId, LBN_SETFOCUS},
                                           {conformance::kChildId, LBN_SELCHANGE}};
    EXPECT_EQ(conformance::Commands(), expected);
    EXPECT_EQ(GetFocus(), list);
}

// A right click neither takes the focus nor selects; the context menu comes at the click's
// point on the screen.
TEST_F(ListBox, RightClickAsksForTheContextMenuOnly) {
    Make(LBS_EXTENDEDSEL);
    const HWND edit =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 210, 100, 24, parent,
                        reinterpret_cast<HMENU>(conformance::kChildId + 1), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    // Item 0 is selected and item 2 is clicked, so a right click that selected would show.
    // LB_SETSEL works only in lists with multiple selection, hence the extended style.
    Send(LB_SETSEL, TRUE, 0);
    SetFocus(edit);
    conformance::ClearNotifications();
    const POINT at = ItemCentre(2);
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_TRUE(conformance::Commands().empty());
    // ClientToScreen changes the point in place, so it works on a copy. The message carries client
    // coordinates, but the context menu is reported in screen coordinates.
    POINT screen = at;
    ClientToScreen(list, &screen);
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(conformance::ContextMenus().size(), 1u);
    EXPECT_EQ(conformance::ContextMenus()[0].window, list);
    EXPECT_EQ(conformance::ContextMenus()[0].x, screen.x);
    EXPECT_EQ(conformance::ContextMenus()[0].y, screen.y);
}

// What a double-click brings a window of a CS_DBLCLKS class: down, up, WM_LBUTTONDBLCLK, up.
class ListBoxDoubleClick : public conformance::ListBoxTest {
protected:
    // The messages are sent directly, so neither the system's double-click time nor its distance
    // plays a part. The keys accompany all four messages, as they would if they were held
    // throughout.
    void DoubleClick(POINT at, WPARAM keys = 0) {
        Send(WM_LBUTTONDOWN, keys | MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Send(WM_LBUTTONUP, keys, MAKELPARAM(at.x, at.y));
        Send(WM_LBUTTONDBLCLK, keys | MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Send(WM_LBUTTONUP, keys, MAKELPARAM(at.x, at.y));
    }
};

TEST_F(ListBoxDoubleClick, TheClassAsksForDoubleClicks) {
    // The other tests of this fixture send WM_LBUTTONDBLCLK themselves and would pass without this
    // style. For a user's clicks the system makes that message only for windows whose class has
    // CS_DBLCLKS.
    Make(0);
    EXPECT_NE(GetClassLongW(list, GCL_STYLE) & CS_DBLCLKS, 0u);
}

TEST_F(ListBoxDoubleClick, NotifiesAfterTheClicksSelection) {
    Make(0);
    SetFocus(list);
    Notifications().clear();
    DoubleClick(ItemCentre(3));
    EXPECT_EQ(Selected(), std::vector<int>{3});
    // One LBN_SELCHANGE, from the first press. The second press arrives as WM_LBUTTONDBLCLK and
    // adds only LBN_DBLCLK, whereas two separate clicks on the same item report two selection
    // changes.
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(ListBoxDoubleClick, CtrlDoubleClickInAnExtendedList) {
    Make(LBS_EXTENDEDSEL);
    SetFocus(list);
    Send(LB_SETSEL, TRUE, 0);
    Notifications().clear();
    DoubleClick(ItemCentre(3), MK_CONTROL);
    // The first press toggles item 3 on beside item 0. If the double-click toggled as well, item 3
    // would be off again and only {0} would remain.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 3}));
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(ListBoxDoubleClick, BelowTheItems) {
    Make(0);
    SetFocus(list);
    Notifications().clear();
    // Index 4 is the last of the five default items. The point lies two item heights below it:
    // with items 16 high the last one ends at 80 and the click goes to y = 112, still inside the
    // list's height of 200.
    const RECT last = ItemRect(4);
    DoubleClick(POINT{last.left + 2, last.bottom + 2 * (last.bottom - last.top)});
    EXPECT_EQ(Selected(), std::vector<int>{});
    // No item was hit, so nothing is selected and no change is reported, yet the double-click
    // itself is.
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_DBLCLK});
}

TEST_F(ListBoxDoubleClick, WithoutNotifyStyleNothingComes) {
    // Has to be set before Make, which reads it while creating the window.
    notifyStyle = 0;
    Make(0);
    SetFocus(list);
    Notifications().clear();
    DoubleClick(ItemCentre(1));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_TRUE(Notifications().empty());
}

// The user's own double-click, as the system makes it of two quick presses (on Windows
// from SendInput, on the stand-in from the display's events) in a window in front.
TEST(ListBoxUserInput, TwoQuickPressesAreADoubleClick) {
    // This test builds its own windows instead of using the fixture: the click has to reach the
    // list through the message queue, with a top-level window in front, and not by SendMessageW.
    conformance::Desktop desktop;
    const HWND front = CreateWindowExW(0, L"#32770", L"Conformance", WS_POPUP | WS_VISIBLE, 0, 0,
                                       400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(front, nullptr);
    const HWND parent =
        CreateWindowExW(0, conformance::NotifyingParentClass(), L"", WS_CHILD | WS_VISIBLE, 0, 0,
                        380, 280, front, nullptr, nullptr, nullptr);
    const HWND list =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 300, 200,
                        parent, reinterpret_cast<HMENU>(conformance::kChildId), nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    for (const wchar_t* item : {L"one", L"two", L"three"}) {
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    // Sized in items, so that the window fits the stand-in's screen of cells.
    const int unit = item.bottom - item.top;
    // All sizes are multiples of the item height measured above. With items one cell high the
    // front window is 30 by 12 cells, with items 16 pixels high it is 480 by 192 pixels.
    MoveWindow(front, 0, 0, 30 * unit, 12 * unit, TRUE);
    MoveWindow(parent, 0, 0, 28 * unit, 10 * unit, TRUE);
    MoveWindow(list, 0, 0, 20 * unit, 6 * unit, TRUE);
    // Read again, because the width of an item follows the width of the list, which has just
    // changed, and the click aims at the middle.
    SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &at);
    conformance::ClearNotifications();
    bool done = false;
    // The first step clicks at the point, which the lambda copies after its conversion to screen
    // coordinates. The second sets done, which ends the loop below; it holds a reference, so done
    // must outlive the script.
    desktop.Script({conformance::ClickStep{[at] { return at; }, true}, [&done] { done = true; }});
    MSG msg{};
    // The scripted input is handled only while messages are fetched and dispatched. The flag is
    // looked at between messages, and WM_QUIT ends the loop as well.
    while (!done && GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Real input can bring other notifications too, such as those about focus, so only the two of
    // interest are kept, in their order.
    std::vector<int> clicks;
    for (int code : Notifications()) {
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            clicks.push_back(code);
        }
    }
    EXPECT_EQ(clicks, (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    // Destroys the parent and the list with it, as both are its descendants.
    DestroyWindow(front);
}

// Characters typed in quick succession, as the real list box takes them.
class ListBoxTyping : public conformance::ListBoxTest {
protected:
    void SetUp() override {
        // LBS_SORT orders them as Cougar, Lemur, Leopard, Lion, Llama, Tiger, which is the order
        // the searches walk through, not the one written here. Nothing is selected at first.
        Make(LBS_SORT, {L"Tiger", L"Cougar", L"Leopard", L"Lemur", L"Lion", L"Llama"});
        SetFocus(list);
        Notifications().clear();
    }
    // Sends the characters back to back and reads only the final selection. The state carries over
    // between calls within a test: the next call starts from the item that the last one selected.
    std::wstring TypeAndRead(const std::wstring& text) {
        for (wchar_t ch : text) {
            Send(WM_CHAR, ch, 1);
        }
        const LRESULT current = Send(LB_GETCURSEL);
        return current == LB_ERR ? L"(none)" : Item(static_cast<int>(current));
    }
};

TEST_F(ListBoxTyping, ALetterFindsTheNextItemThatBeginsWithIt) {
    EXPECT_EQ(TypeAndRead(L"l"), L"Lemur");
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_SELCHANGE});
}

TEST_F(ListBoxTyping, RepeatingALetterCyclesThroughItsItems) {
    // The search starts after the current item and ignores case. The two letters of the third call
    // pass Lion and stop at Llama. A repeated letter is taken as another step, not as the prefix
    // "ll", which would have matched Llama at once.
    EXPECT_EQ(TypeAndRead(L"L"), L"Lemur");
    EXPECT_EQ(TypeAndRead(L"l"), L"Leopard");
    EXPECT_EQ(TypeAndRead(L"ll"), L"Llama");
    EXPECT_EQ(TypeAndRead(L"L"), L"Lemur"); // from the last to the first
}

TEST_F(ListBoxTyping, ALetterThatNoItemBeginsWithChangesNothing) {
    EXPECT_EQ(TypeAndRead(L"c"), L"Cougar");
    Notifications().clear();
    EXPECT_EQ(TypeAndRead(L"x"), L"Cougar");
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBoxTyping, InAnExtendedListALetterSelectsItsItemAlone) {
    if (conformance::RunningUnderWine()) {
        GTEST_SKIP() << "Wine's list box selects from the anchor to the item found; the "
                        "stand-in selects the item alone, as a key that moves there does";
    }
    // SetUp has already made a single-selection list. Make overwrites the handles and TearDown
    // destroys only the window they name last, so the first parent has to go here.
    DestroyWindow(parent);
    Make(LBS_SORT | LBS_EXTENDEDSEL, {L"Tiger", L"Cougar", L"Leopard", L"Lemur", L"Lion"});
    SetFocus(list);
    // Selects Cougar, so that the check below can tell selecting Tiger alone from adding it.
    // Without Llama the sorted list has five items and Tiger is index 4.
    Send(LB_SETSEL, TRUE, 0);
    Notifications().clear();
    Send(WM_CHAR, 't', 1);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(Send(LB_GETCARETINDEX), 4);
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_SELCHANGE});
}

// Windows searches the typed prefix; Wine's list box takes each character alone.
TEST_F(ListBoxTyping, QuickLettersSearchTheTypedPrefix) {
    if (conformance::RunningUnderWine()) {
        // Wine's differing results are checked as well before the skip is reported. From Lemur,
        // "lla" steps to Leopard and then Lion, and the 'a' finds nothing.
        EXPECT_EQ(TypeAndRead(L"li"), L"Lemur"); // 'i' alone finds nothing
        EXPECT_EQ(TypeAndRead(L"lla"), L"Lion");
        GTEST_SKIP() << "Wine's list box matches one character at a time; Windows the prefix";
    }
    // The 'l' selects Lemur, then the 'i' makes the prefix "li", which only Lion matches.
    EXPECT_EQ(TypeAndRead(L"li"), L"Lion");
    EXPECT_EQ(TypeAndRead(L"x"), L"Lion"); // "lix" finds nothing
}

TEST_F(ListBoxTyping, ARepeatedLetterThenAnotherSearchesThePrefix) {
    if (conformance::RunningUnderWine()) {
        GTEST_SKIP() << "Wine's list box matches one character at a time; Windows the prefix";
    }
    // The two equal letters step to Lemur and Leopard; the 'a' then makes the prefix "lla", which
    // leads to Llama.
    EXPECT_EQ(TypeAndRead(L"lla"), L"Llama");
}

} // namespace
