// Help as the browser's user asks for it, through the host's automation protocol: F1 and the
// Help button alike, with and without the help file on the support path and the HTML Help
// library beside the host.
#include "browser_fixture.h"
#include "shown_topic.h"

#include "korvel_test/program_folder.h"
#include "korvel_test/run_zorn.h"

namespace helptest {
namespace {

using dialogtest::Output;
using korvel::test::Dump;
using korvel::test::ProgramFolder;

// A way to ask for help, and where the browser's focus is once the help has gone: a click
// leaves it on the button, F1 where it was.
struct Ask {
    std::string name;
    std::string lines;
    int focusAfter;
};

const Ask kAsks[] = {
    {"F1 in the mask", "key F1\n", dialogtest::kMask},
    {"F1 in the list", "key Tab\nkey F1\n", dialogtest::kList},
    {"the Help button", korvel::test::Click(dialogtest::kHelp), dialogtest::kHelp},
};

const std::string kNotInstalled = "HTML Help not installed";
const std::string kFallbackCaption = "Tresko Tools Help";
const int kMessageText = 0xFFFF;
const int kMessageIcon = 20;

class HelpFromBrowser : public dialogtest::BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(dialogtest::Entry("ORTHOMODE", "Switch") +
                     dialogtest::Entry("GRIPSIZE", "Integer", "Registry", "5"));
    }
};

void ExpectBrowserWithFocus(const Dump& dump, int focus) {
    EXPECT_EQ(dump.Caption(), kBrowserCaption);
    EXPECT_EQ(dump.Focus(), focus);
}

void ExpectQuiet(const Output& output) {
    EXPECT_TRUE(output.beeps.empty());
    EXPECT_TRUE(output.errors.empty()) << output.errors.front();
}

TEST_F(HelpFromBrowser, F1AndTheHelpButtonShowTheBrowsersTopicUntilEscape) {
    UseHelpFile();
    for (const Ask& ask : kAsks) {
        SCOPED_TRACE(ask.name);
        const Output output = Run("KORVEL\n" + ask.lines + "dump\nkey Escape\ndump\n");
        ASSERT_EQ(output.dumps.size(), 2u);
        ExpectBrowsersTopic(output.dumps[0]);
        ExpectBrowserWithFocus(output.dumps[1], ask.focusAfter);
        ExpectQuiet(output);
    }
}

TEST_F(HelpFromBrowser, WithoutTheHelpFileNothingShowsNotEvenTheFallback) {
    ASSERT_FALSE(std::filesystem::exists(support / "vexa.chm"));
    const ProgramFolder withoutHtmlHelp({"HHCtrl.so"});
    for (const auto& host : {korvel::test::BinFolder(), withoutHtmlHelp.Folder()}) {
        for (const Ask& ask : kAsks) {
            SCOPED_TRACE(ask.name + " from " + host.string());
            const Output output = RunFrom(host, "KORVEL\n" + ask.lines + "dump\n");
            ASSERT_EQ(output.dumps.size(), 1u);
            EXPECT_EQ(output.dumps[0].Class(), "#32770");
            ExpectBrowserWithFocus(output.dumps[0], ask.focusAfter);
            ExpectQuiet(output);
        }
    }
}

TEST_F(HelpFromBrowser, WithoutTheLibraryOrItsEntryTheFallbackSaysSo) {
    UseHelpFile();
    const ProgramFolder withoutLibrary({"HHCtrl.so"});
    // A library by that name that has no HTML Help entry.
    const ProgramFolder withoutEntry({"HHCtrl.so"});
    withoutEntry.Link("HHCtrl.so", "libzorn_units.so");
    for (const ProgramFolder* host : {&withoutLibrary, &withoutEntry}) {
        for (const Ask& ask : kAsks) {
            SCOPED_TRACE(ask.name + " from " + host->Folder().string());
            const Output output =
                RunFrom(host->Folder(), "KORVEL\n" + ask.lines + "dump\nkey Enter\ndump\n");
            ASSERT_EQ(output.dumps.size(), 2u);
            const Dump& box = output.dumps[0];
            EXPECT_EQ(box.Caption(), kFallbackCaption);
            EXPECT_EQ(box.Text(kMessageText), kNotInstalled);
            EXPECT_EQ(box.Text(kMessageIcon), "(!)"); // the warning sign
            EXPECT_EQ(box.Ids("Button"), std::vector<int>{dialogtest::kOk});
            ExpectBrowserWithFocus(output.dumps[1], ask.focusAfter);
            EXPECT_TRUE(output.errors.empty());
        }
    }
}

} // namespace
} // namespace helptest
