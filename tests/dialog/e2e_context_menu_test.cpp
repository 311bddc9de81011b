// The list's context menu: select all, select none, and where the menu opens.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

const int kSelectAll = 32767;
const int kSelectNone = 32760;

class ContextMenu : public BrowserTest {
protected:
    // Forty variables: more than the list shows at once.
    void SetUp() override {
        BrowserTest::SetUp();
        std::string catalogue;
        for (int i = 0; i < 40; ++i) {
            catalogue += Entry("VAR" + std::to_string(10 + i), "Integer");
        }
        UseCatalogue(catalogue);
    }
    Output Open(const std::string& actions) { return Run("KORVEL\n" + actions + "dump\n"); }
};

// Korvel's menu; an edit's own (the system's, on Windows) is another.
bool IsListMenu(const Dump& dump) {
    return dump.Class() == "#32768" &&
           dump.MenuCommands() == std::vector<int>{kSelectAll, kSelectNone};
}

TEST_F(ContextMenu, OpensOnTheListOnly) {
    // By the mouse on the list alone: from the keyboard the point is no place in the list.
    const struct {
        const char* what;
        std::string ask;
        bool opens;
    } cases[] = {
        {"on the list", RightClick(kList), true},
        {"on the mask", RightClick(kMask), false},
        {"on the description", RightClick(kDescription), false},
        {"Shift+F10 in the mask", "key Shift+F10\n", false},
        {"the menu key in the list", Select(kList, {0}) + "key Menu\n", false},
    };
    for (const auto& c : cases) {
        const Output output = Open(c.ask);
        EXPECT_EQ(IsListMenu(LastDump(output)), c.opens) << c.what;
    }
}

// Shift+F10 and the menu key send the list WM_CONTEXTMENU at (-1, -1), which the browser
// answers with no menu: the list keeps the focus and its selection.
TEST_F(ContextMenu, TheKeyboardKeysOnTheListChangeNothing) {
    const Output output = Open(Select(kList, {2, 4}) + "dump\nkey Shift+F10\ndump\nkey Menu\n");
    ASSERT_EQ(output.dumps.size(), 3u);
    const Dump& before = output.dumps[0];
    ASSERT_EQ(before.Focus(), kList);
    for (std::size_t i = 1; i < output.dumps.size(); ++i) {
        const Dump& after = output.dumps[i];
        EXPECT_EQ(after.Class(), "#32770") << i;
        EXPECT_EQ(after.Focus(), kList) << i;
        EXPECT_EQ(after.Selected(kList), before.Selected(kList)) << i;
        EXPECT_EQ(after.Caret(kList), before.Caret(kList)) << i;
        EXPECT_EQ(after.Text(kType), before.Text(kType)) << i;
    }
}

TEST_F(ContextMenu, OpensWhereTheMouseWas) {
    const Output output = Run("KORVEL\ndump\n" + RightClick(kList) + "dump\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    const std::vector<int> list = output.dumps[0].Rect(kList);
    const std::vector<int> menu = output.dumps[1].WindowRect();
    ASSERT_EQ(list.size(), 4u);
    ASSERT_EQ(menu.size(), 4u);
    // The click is at the list's centre; the menu's corner is there, or its frame's width
    // (a cell on the stand-in) before it so that the first item is.
    const int x = (list[0] + list[2]) / 2;
    const int y = (list[1] + list[3]) / 2;
    EXPECT_TRUE(menu[0] == x || menu[0] + 1 == x) << menu[0] << " for " << x;
    EXPECT_TRUE(menu[1] == y || menu[1] + 1 == y) << menu[1] << " for " << y;
}

TEST_F(ContextMenu, SelectAllKeepsTheScrollPositionAndEmptiesThePanel) {
    const Output output =
        Open(Select(kList, {30}) + "dump\n" + RightClick(kList) + Menu(kSelectAll));
    ASSERT_EQ(output.dumps.size(), 2u);
    const Dump& before = output.dumps[0];
    const Dump& after = output.dumps[1];
    EXPECT_EQ(after.Selected(kList).size(), 40u);
    EXPECT_EQ(after.Caret(kList), before.Caret(kList));
    EXPECT_EQ(after.Top(kList), before.Top(kList));
    EXPECT_GT(after.Top(kList), 0);
    EXPECT_EQ(after.Text(kType), "");
    EXPECT_FALSE(after.Enabled(kNewValue));
    EXPECT_EQ(after.Text(kSave), "Save selected...");
}

TEST_F(ContextMenu, SelectNoneKeepsTheCaretItemAndShowsIt) {
    for (const std::string mask : {"", "VAR1*"}) {
        const std::string typed = mask.empty() ? "" : "type " + mask + "\n";
        const Output output =
            Open(typed + Select(kList, {2, 5, 7}) + RightClick(kList) + Menu(kSelectNone));
        const Dump dump = LastDump(output);
        EXPECT_EQ(dump.Selected(kList), std::vector<int>{7}) << mask;
        EXPECT_EQ(dump.Caret(kList), 7) << mask;
        EXPECT_EQ(dump.Text(kType), "Integer") << mask;
        EXPECT_TRUE(dump.Enabled(kNewValue)) << mask;
        EXPECT_EQ(dump.Text(kSave), mask.empty() ? "Save all..." : "Save filtered...") << mask;
    }
}

TEST_F(ContextMenu, BothCommandsOnAListOfOne) {
    for (const int command : {kSelectAll, kSelectNone}) {
        const Dump& dump = LastDump(
            Open("type VAR20\n" + RightClick(kList) + "menu " + std::to_string(command) + "\n"));
        EXPECT_EQ(dump.Selected(kList), std::vector<int>{0}) << command;
        EXPECT_EQ(dump.Text(kType), "Integer") << command;
        EXPECT_EQ(dump.Text(kSave), "Save filtered...") << command;
    }
}

TEST_F(ContextMenu, BothCommandsOnAnEmptyList) {
    for (const int command : {kSelectAll, kSelectNone}) {
        const Dump& dump = LastDump(
            Open("type none*\n" + RightClick(kList) + "menu " + std::to_string(command) + "\n"));
        EXPECT_TRUE(dump.Items(kList).empty()) << command;
        EXPECT_EQ(dump.Text(kType), "") << command;
        EXPECT_EQ(dump.Text(kSave), "Save selected...") << command;
    }
}

TEST_F(ContextMenu, EscapeChoosesNothing) {
    const Dump dump = LastDump(Open(Select(kList, {3, 4}) + RightClick(kList) + "key Escape\n"));
    EXPECT_EQ(dump.Class(), "#32770");
    EXPECT_EQ(dump.Selected(kList), (std::vector<int>{3, 4}));
}

} // namespace
} // namespace dialogtest
