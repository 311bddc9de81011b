// The HTML Help entry is looked up at the first ask and kept for the host's whole run: the
// library beside the host changes between two asks in one run, and the second ask still
// gets what the first found, while a host started afresh sees the change.
#include "browser_fixture.h"
#include "shown_topic.h"
#include "zorn_conversation.h"

#include "korvel_test/program_folder.h"

#include <functional>

namespace helptest {
namespace {

using korvel::test::ProgramFolder;

const std::string kFallbackCaption = "Tresko Tools Help";

class HelpLookup : public dialogtest::BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(dialogtest::Entry("ORTHOMODE", "Switch"));
        UseHelpFile();
    }

    // F1 in the browser twice in one run of the host, with `change` done to its folder
    // after the first; the window on top after each.
    std::vector<korvel::test::Dump> AskTwice(const ProgramFolder& host,
                                             const std::function<void()>& change) {
        ZornConversation zorn(host.Program(), Arguments(), work.path());
        EXPECT_TRUE(zorn.Started());
        std::vector<korvel::test::Dump> shown;
        zorn.Say("KORVEL\nkey F1\ndump\n");
        if (std::optional<korvel::test::Dump> first = zorn.NextDump()) {
            shown.push_back(*first);
        }
        change();
        // Escape closes the help window and the message box alike.
        zorn.Say("key Escape\nkey F1\ndump\n");
        if (std::optional<korvel::test::Dump> second = zorn.NextDump()) {
            shown.push_back(*second);
        }
        const korvel::test::ProcessResult end = zorn.Finish();
        EXPECT_EQ(end.exitCode, 0) << end.err;
        EXPECT_EQ(end.err, "");
        return shown;
    }

    // F1 in the browser in a host started now.
    korvel::test::Dump AskAfresh(const ProgramFolder& host) {
        return dialogtest::LastDump(RunFrom(host.Folder(), "KORVEL\nkey F1\ndump\n"));
    }

private:
    std::vector<std::string> Arguments() const {
        return {"--support-path", support.path().string(), "--profile",
                (work / "profile").string()};
    }
};

TEST_F(HelpLookup, ALibraryPutInPlaceAfterTheFirstAskIsNotTaken) {
    const ProgramFolder host({"HHCtrl.so"});
    const auto shown = AskTwice(host, [&] { host.Link("HHCtrl.so"); });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Caption(), kFallbackCaption);
    EXPECT_EQ(shown[1].Caption(), kFallbackCaption);
    ExpectBrowsersTopic(AskAfresh(host));
}

TEST_F(HelpLookup, ALibraryTakenAwayAfterTheFirstAskStaysInUse) {
    const ProgramFolder host;
    const auto shown = AskTwice(host, [&] { host.Remove("HHCtrl.so"); });
    ASSERT_EQ(shown.size(), 2u);
    ExpectBrowsersTopic(shown[0]);
    ExpectBrowsersTopic(shown[1]);
    EXPECT_EQ(AskAfresh(host).Caption(), kFallbackCaption);
}

} // namespace
} // namespace helptest
