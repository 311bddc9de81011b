// The host's input ends while a window is up: every open window is cancelled as with
// Escape, the host quits normally, nothing is written that the user did not confirm, and
// what Cancel keeps (the browser's mask) is kept.
#include "fault_fixture.h"

namespace faulttest {
namespace {

struct OpenWindow {
    const char* what;
    std::string steps;   // after the browser is open with the mask typed
    const char* caption; // none: the system's own question
};

void PrintTo(const OpenWindow& c, std::ostream* out) {
    *out << c.what;
}

const std::string kOldSave = "_GRIPSIZE 9\r\n";

// The help window's caption: the stand-in's viewer gives the topic's title, the system's on
// Windows the help file's. The question whether to replace a file is the file dialog's, in
// the system's own words on Windows (none here: a box that asks Yes or No).
#ifdef _WIN32
const char* const kHelpCaption = "Tresko Tools Help";
const char* const kReplaceCaption = nullptr;
#else
const char* const kHelpCaption = "System Variable Browser";
const char* const kReplaceCaption = "Confirm Save As";
#endif

class EachOpenWindow : public FaultTest, public ::testing::WithParamInterface<OpenWindow> {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
        UseHelpFile();
        work.Write("old.svf", kOldSave);
    }
};

TEST_P(EachOpenWindow, IsCancelledAndTheHostQuitsCleanly) {
    const OpenWindow& c = GetParam();
    const Output output = RunHost(std::string("KORVEL\ntype GRIP*\n") + c.steps + "dump\n");
    ASSERT_EQ(output.dumps.size(), 1u);
    if (c.caption != nullptr) {
        EXPECT_EQ(output.dumps[0].Caption(), c.caption);
    } else {
        EXPECT_EQ(output.dumps[0].Ids("Button"), (std::vector<int>{kYes, kNo}));
    }
    EXPECT_EQ(output.plain, std::vector<std::string>{});
    EXPECT_EQ(output.errors, std::vector<std::string>{});
    EXPECT_EQ(work.Read("old.svf"), kOldSave);
    EXPECT_FALSE(std::filesystem::exists(work / "new.svf"));
    const Output next = RunHost("SETVAR GRIPSIZE\nKORVEL\ndump\n");
    EXPECT_EQ(next.plain, std::vector<std::string>{"GRIPSIZE = 5"});
    ASSERT_EQ(next.dumps.size(), 1u);
    EXPECT_EQ(next.dumps[0].Text(dialogtest::kMask), "GRIP*");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachOpenWindow,
    ::testing::Values(OpenWindow{"Browser", "", "Korvel - System Variables"},
                      OpenWindow{"ContextMenu", RightClick(kList), ""},
                      OpenWindow{"HelpWindow", "key F1\n", kHelpCaption},
                      OpenWindow{"SaveDialogWithAName",
                                 Click(kSave) + "key End\nkey Backspace\ntype new\n", "Save As"},
                      OpenWindow{"LoadDialog", Click(kLoad), "Open"},
                      OpenWindow{"ReplaceQuestion",
                                 Click(kSave) +
                                     "key End\nkey Backspace\nkey Backspace\nkey "
                                     "Backspace\nkey Backspace\nkey Backspace\ntype "
                                     "old.svf\n" +
                                     Click(kOk),
                                 kReplaceCaption}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace faulttest
