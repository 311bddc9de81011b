// Help as the browser's user asks for it, through the host's automation protocol: F1 and the
// Help button alike, with and without the help file on the support path and the HTML Help
// library beside the host.
#include "browser_fixture.h"
#include "shown_topic.h"

#include "korvel_test/program_folder.h"
#include "korvel_test/run_zorn.h"

#include <cstdlib>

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

// Where the module finds HTML Help: the stand-in's library beside the host on Linux; on
// Windows the system's hhctrl.ocx, or one beside the host, which Windows would load first.
// Wine takes its library overrides from the environment it was started in, not from one a
// program passes on: there the whole test program runs once more with
// WINEDLLOVERRIDES="hhctrl.ocx=n" (CMakeLists.txt), the one beside the host or none.
#ifdef _WIN32
const std::string kHtmlHelpLibrary = "HHCtrl.ocx";
// A library without exports: one with 15 or more has an export number 15 that is no help.
const std::string kOtherLibrary = "IxTreskoRes.dll";
const bool kWineHtmlHelpTakenAway = [] {
    const char* overrides = std::getenv("WINEDLLOVERRIDES");
    return overrides != nullptr && std::string(overrides).find("hhctrl.ocx=n") != std::string::npos;
}();
// Whether a host can be made that finds no HTML Help or another library by its name, and
// whether the system's is there for a host of the build's folder.
const bool kHtmlHelpCanBeTakenAway = kWineHtmlHelpTakenAway;
const bool kHtmlHelpInstalled = !kWineHtmlHelpTakenAway;
#else
const std::string kHtmlHelpLibrary = "HHCtrl.so";
const std::string kOtherLibrary = "libzorn_units.so";
const bool kHtmlHelpCanBeTakenAway = true;
const bool kHtmlHelpInstalled = true;
#endif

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
    if (!kHtmlHelpInstalled) {
        GTEST_SKIP() << "Wine's HTML Help is taken away in this run";
    }
    UseHelpFile();
    for (const Ask& ask : kAsks) {
        SCOPED_TRACE(ask.name);
        const Output output = Run("KORVEL\n" + ask.lines + "dump\n" + kCloseHelp + "dump\n");
        ASSERT_EQ(output.dumps.size(), 2u);
        ExpectBrowsersTopic(output.dumps[0]);
        ExpectBrowserWithFocus(output.dumps[1], ask.focusAfter);
        ExpectQuiet(output);
    }
}

TEST_F(HelpFromBrowser, WithoutTheHelpFileNothingShowsNotEvenTheFallback) {
    ASSERT_FALSE(std::filesystem::exists(support / "vexa.chm"));
    const ProgramFolder withoutHtmlHelp({kHtmlHelpLibrary});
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
    if (!kHtmlHelpCanBeTakenAway) {
        GTEST_SKIP() << "runs where Wine's own HTML Help is taken away";
    }
    UseHelpFile();
    const ProgramFolder withoutLibrary({kHtmlHelpLibrary});
    // A library by that name that has no HTML Help entry.
    const ProgramFolder withoutEntry({kHtmlHelpLibrary});
    withoutEntry.Link(kHtmlHelpLibrary, kOtherLibrary);
    for (const ProgramFolder* host : {&withoutLibrary, &withoutEntry}) {
        for (const Ask& ask : kAsks) {
            SCOPED_TRACE(ask.name + " from " + host->Folder().string());
            const Output output =
                RunFrom(host->Folder(), "KORVEL\n" + ask.lines + "dump\nkey Enter\ndump\n");
            ASSERT_EQ(output.dumps.size(), 2u);
            const Dump& box = output.dumps[0];
            EXPECT_EQ(box.Caption(), kFallbackCaption);
            EXPECT_EQ(box.Text(kMessageText), kNotInstalled);
#ifndef _WIN32
            // The system draws its sign as an icon, of which a dump shows nothing.
            EXPECT_EQ(box.Text(kMessageIcon), "(!)"); // the warning sign
#endif
            EXPECT_EQ(box.Ids("Button"), std::vector<int>{dialogtest::kOk});
            ExpectBrowserWithFocus(output.dumps[1], ask.focusAfter);
            EXPECT_TRUE(output.errors.empty());
        }
    }
}

} // namespace
} // namespace helptest
