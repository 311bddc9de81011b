// The browser's start and end: the catalogue listed, the first variable shown, and the mask
// kept between runs of the host.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

class Start : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(Entry("ORTHOMODE", "Switch", "Drawing", "0", "Ortho\\nmode") +
                     Entry("LUPREC", "Integer", "Drawing", "4") +
                     Entry("SNAPMODE", "Switch", "Drawing (viewport specific)", "0") +
                     Entry("POLARANG", "Real", "Registry", "1.57"));
    }
    // Opens the browser, dumps it and leaves it as `end` does.
    Output Open(const std::string& actions = "", const std::string& end = "key Escape\n") {
        return Run("KORVEL\n" + actions + "dump\n" + end);
    }
};

const std::vector<std::string> kAll = {"ORTHOMODE", "LUPREC", "SNAPMODE", "POLARANG"};

TEST_F(Start, ListsTheCatalogueInFileOrderAndShowsTheFirst) {
    const Output output = Open();
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_TRUE(output.errors.empty()) << output.errors.front();
    const Dump dump = LastDump(output);
    EXPECT_EQ(dump.Caption(), "Korvel - System Variables");
    EXPECT_EQ(dump.Items(kList), kAll);
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(dump.Caret(kList), 0);
    EXPECT_EQ(dump.Top(kList), 0);
    EXPECT_EQ(dump.Text(kType), "Switch");
    EXPECT_EQ(dump.Text(kStorage), "Drawing");
    EXPECT_EQ(dump.Text(kCurrentValue), "Off");
    EXPECT_EQ(dump.Text(kNewValue), "Off");
    EXPECT_EQ(dump.Text(kDescription), "Ortho\r\nmode");
    EXPECT_EQ(dump.Text(kMask), "");
    EXPECT_EQ(dump.Text(kSave), "Save all...");
    EXPECT_EQ(dump.Focus(), kMask);
}

TEST_F(Start, TheMaskIsKeptBetweenRunsOfTheHost) {
    // Cancel and OK both keep what the mask holds.
    for (const std::string& end : {std::string("key Escape\n"), Click(kOk)}) {
        Open("type *mode\n", end);
        const Dump dump = LastDump(Open());
        EXPECT_EQ(dump.Text(kMask), "*mode") << end;
        EXPECT_EQ(dump.Items(kList), (std::vector<std::string>{"ORTHOMODE", "SNAPMODE"})) << end;
        EXPECT_EQ(dump.Selected(kList), std::vector<int>{0}) << end;
        EXPECT_EQ(dump.Text(kSave), "Save filtered...") << end;
        Open("key Backspace\n");
    }
    EXPECT_EQ(LastDump(Open()).Text(kMask), "");
}

TEST_F(Start, AltF4ClosesTheTopWindowAsItsCloseBoxDoes) {
    UseHelpFile();
    // The browser ends as with Cancel: the value typed is not set, the mask is kept.
    const std::string typed = "type LU*\n" + Click(kNewValue) + "key End\nkey Backspace\ntype 6\n";
    EXPECT_EQ(ValuesAfter("KORVEL\n" + typed + "key Alt+F4\n", {"LUPREC"}),
              std::vector<std::string>{"4"});
    EXPECT_EQ(LastDump(Open()).Text(kMask), "LU*");
    // The help window and the file dialog close, and the browser is on top again.
    for (const std::string& opened : {std::string("key F1\n"), Click(kSave), Click(kLoad)}) {
        const Output output = Open(opened + "key Alt+F4\n");
        EXPECT_TRUE(output.errors.empty()) << opened;
        EXPECT_EQ(LastDump(output).Caption(), "Korvel - System Variables") << opened;
    }
}

TEST_F(Start, AStoredMaskThatMatchesNothingIsCleared) {
    Open("type zz*\n");
    // The catalogue changed meanwhile: nothing matches any more.
    const Dump dump = LastDump(Open());
    EXPECT_EQ(dump.Text(kMask), "");
    EXPECT_EQ(dump.Items(kList), kAll);
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(dump.Text(kType), "Switch");
}

TEST_F(Start, AnEmptyCatalogueGivesAnEmptyDialogThatStillKeepsTheMask) {
    UseCatalogue("");
    const Dump empty = LastDump(Open("type pol*\n"));
    EXPECT_TRUE(empty.Items(kList).empty());
    for (const int id :
         {kNewValue, kCurrentValue, kCatalogueValue, kStorage, kType, kDescription}) {
        EXPECT_EQ(empty.Text(id), "") << id;
    }
    EXPECT_FALSE(empty.Enabled(kNewValue));
    EXPECT_EQ(empty.Text(kSave), "Save all...");

    UseCatalogue(Entry("ORTHOMODE", "Switch") + Entry("POLARANG", "Real"));
    const Dump later = LastDump(Open());
    EXPECT_EQ(later.Text(kMask), "pol*");
    EXPECT_EQ(later.Items(kList), std::vector<std::string>{"POLARANG"});
}

TEST_F(Start, EachRunOfTheCommandOpensAFreshBrowser) {
    const Output output =
        Run("KORVEL\n" + Select(kList, {2}) + "key Escape\nKORVEL\ndump\nkey Escape\n");
    const Dump dump = LastDump(output);
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(output.exitCode, 0);
}

} // namespace
} // namespace dialogtest
