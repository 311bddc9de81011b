// Round trips as a user makes them on a fresh host over the whole shipped catalogue: save
// everything, change variables of every kind, then restore the save file or run the script;
// a second save then gives the same file. And SCRIPT's QUIT, which ends the host.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

std::string Choose(const std::string& name) {
    return "key End\n" + std::string("key Backspace\nkey Backspace\nkey Backspace\n") +
           "key Backspace\nkey Backspace\ntype " + name + "\n" + Click(kOk);
}

// The browser with every item selected, saving under each name; then Cancel.
std::string SaveAll(const std::vector<std::string>& names) {
    std::string script = "KORVEL\n" + RightClick(kList) + Menu(kSelectAll);
    for (const std::string& name : names) {
        script += Click(kSave) + Choose(name);
    }
    return script + "key Escape\n";
}

// Values of every kind, each other than a fresh host's.
const char* const kChanges = "(setvar \"LUNITS\" 4)\n"
                             "(setvar \"LUPREC\" 2)\n"
                             "(setvar \"ORTHOMODE\" 1)\n"
                             "(setvar \"DRAGMODE\" 0)\n"
                             "(setvar \"UCSICON\" 1)\n"
                             "(setvar \"UCSAXISANG\" 0.5)\n"
                             "(setvar \"POLARANG\" 1.0)\n"
                             "(setvar \"SNAPUNIT\" '(5.5 6.5))\n"
                             "(setvar \"UCSORG\" '(1 2 3))\n"
                             "(setvar \"UCSXDIR\" '(0 0 1))\n"
                             "(setvar \"DIMSCALE\" 3.25)\n"
                             "(setvar \"TREEMAX\" 12345)\n"
                             "(setvar \"SMOOTHMESHMAXFACE\" 777)\n"
                             "(setvar \"DIMDSEP\" \".\")\n"
                             "(setvar \"PROJECTNAME\" \"C:\\\\new \\\"plan\\\"\")\n"
                             "(setvar \"UCSBASE\" \"Other\")\n"
                             "(setvar \"USERS1\" \"two words\")\n";

class RoundTrip : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseShippedCatalogue();
    }
};

TEST_F(RoundTrip, RestoreBringsBackWhatWasSaved) {
    const Output output =
        Run(SaveAll({"all.svf"}) + kChanges + "KORVEL\n" + Click(kLoad) + Choose("all.svf") +
            "dump\n" + Click(kOk) + "key Escape\n" + SaveAll({"again.svf"}));
    ASSERT_EQ(output.dumps.size(), 1u);
    EXPECT_EQ(output.dumps[0].Text(0xFFFF), "All variables were restored.");
    const std::string saved = work.Read("all.svf");
    EXPECT_GT(std::count(saved.begin(), saved.end(), '\n'), 200);
    EXPECT_NE(saved.find("_PROJECTNAME \r\n"), std::string::npos);
    EXPECT_EQ(work.Read("again.svf"), saved);
    EXPECT_FALSE(std::filesystem::exists(work / "Drawing1_korvel.log"));
    EXPECT_EQ(output.plain,
              (std::vector<std::string>{Written(work / "all.svf"), Written(work / "again.svf")}));
}

TEST_F(RoundTrip, TheScriptBringsBackWhatWasSaved) {
    const Output output = Run(SaveAll({"all.svf", "all.scr"}) + kChanges + "SCRIPT all.scr\n" +
                              SaveAll({"again.svf"}));
    EXPECT_EQ(work.Read("again.svf"), work.Read("all.svf"));
    EXPECT_EQ(output.plain,
              (std::vector<std::string>{Written(work / "all.svf"), Written(work / "all.scr"),
                                        Written(work / "again.svf")}));
}

TEST_F(RoundTrip, QuitInAScriptEndsTheHost) {
    work.Write("quit.scr", "(setvar \"DRAGMODE\" 1)\r\nQUIT\r\n(setvar \"DRAGMODE\" 0)\r\n");
    const Output first = Run("SCRIPT quit.scr\nDRAGMODE\n");
    EXPECT_EQ(first.plain, std::vector<std::string>{});
    EXPECT_EQ(first.exitCode, 0);
    // DRAGMODE is kept in the profile.
    EXPECT_EQ(Run("DRAGMODE\n").plain, std::vector<std::string>{"DRAGMODE = 1"});
}

} // namespace
} // namespace dialogtest
