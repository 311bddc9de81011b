// Help from the browser: F1 and the Help button, with and without the help file and the
// HTML Help library.
#include "browser_fixture.h"

#include "korvel_test/program_folder.h"
#include "korvel_test/run_zorn.h"

namespace dialogtest {
namespace {

// The scripts are pasted between other command lines, so each way of asking has to end its own
// line. Looping over both holds the key and the button to the same expectations.
const std::string kAskers[] = {"key F1\n", Click(kHelp)};

class Help : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(Entry("ORTHOMODE", "Switch"));
    }
};

// UseHelpFile is not called here. Asking for help must leave the browser as the dumped window, and
// without a beep.
TEST_F(Help, WithoutTheHelpFileNothingShows) {
    for (const std::string& ask : kAskers) {
        const Output output = Run("KORVEL\n" + ask + "dump\n");
        const Dump dump = LastDump(output);
        EXPECT_EQ(dump.Caption(), "Korvel - System Variables") << ask;
        EXPECT_TRUE(output.beeps.empty()) << ask;
    }
}

// The help file is in place here, so the message can only come from the library.
TEST_F(Help, WithoutHtmlHelpAMessageSaysSo) {
    UseHelpFile();
    const korvel::test::ProgramFolder bin({"HHCtrl.so"});
    for (const std::string& ask : kAskers) {
        // The first dump catches the message box. Enter closes it, and the second dump shows that
        // the browser is still open underneath.
        const Output output = RunFrom(bin.Folder(), "KORVEL\n" + ask + "dump\nkey Enter\ndump\n");
        // An assertion rather than an expectation, because the lines below index both dumps.
        ASSERT_EQ(output.dumps.size(), 2u) << ask;
        EXPECT_EQ(output.dumps[0].Caption(), "Tresko Tools Help") << ask;
        EXPECT_EQ(output.dumps[0].Text(0xFFFF), "HTML Help not installed") << ask;
        EXPECT_TRUE(output.dumps[0].Has(kOk)) << ask;
        EXPECT_EQ(output.dumps[1].Caption(), "Korvel - System Variables") << ask;
    }
}

TEST_F(Help, ShowsTheBrowsersTopic) {
    if (!std::filesystem::exists(korvel::test::BinFolder() / "HHCtrl.so")) {
        GTEST_SKIP() << "the HTML Help library is not built";
    }
    UseHelpFile();
    for (const std::string& ask : kAskers) {
        // Escape must close only the help window; if it reached the browser too, the second dump
        // would not show the browser's caption.
        const Output output = Run("KORVEL\n" + ask + "dump\nkey Escape\ndump\n");
        ASSERT_EQ(output.dumps.size(), 2u) << ask;
        EXPECT_EQ(output.dumps[0].Class(), "HH Parent") << ask;
        EXPECT_EQ(output.dumps[0].Caption(), "System Variable Browser") << ask;
        EXPECT_NE(output.dumps[0].Text(1).find("The KORVEL command opens"), std::string::npos)
            << ask;
        EXPECT_EQ(output.dumps[1].Caption(), "Korvel - System Variables") << ask;
    }
}

} // namespace
} // namespace dialogtest
