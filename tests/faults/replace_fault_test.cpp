// A save that replaces a file: the old file stays whole until the new one is, whatever
// happens on the way (a full disk, the host killed in the middle); the new one keeps the
// old one's permissions and is written through a link; and the restore log never writes
// through a link that someone put in its place.
#include "fault_fixture.h"

#include <csignal>
#include <sys/stat.h>

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kOld = "_GRIPSIZE 9\r\n";
const std::string kReplace = Click(kYes);
// Far less than a save of the whole catalogue.
const std::string kFileLimit = "--fsize=2048";

class Replace : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        // All its variables together make a save longer than the 2048 bytes that two of the tests
        // allow; with a single entry the save would fit and nothing would fail.
        UseShippedCatalogue();
    }
    // Saves every variable under each name, answering the question about replacing.
    static std::string SaveAll(const std::vector<std::string>& names,
                               const std::string& answer = kReplace) {
        // The selection is made once and serves every save that follows, as the browser stays open
        // between them.
        std::string script = "KORVEL\n" + RightClick(kList) + Menu(kSelectAll);
        for (const std::string& name : names) {
            // Pass an empty `answer` for a name that does not exist yet: no question comes up, so
            // there is no Yes to click.
            script += Click(kSave) + ChooseFile(name) + answer;
        }
        // Escape closes the browser, so that scripts can be joined and the next one's KORVEL opens
        // it afresh.
        return script + "dump\nkey Escape\n";
    }
    std::string Path(const std::string& name) const { return (work / name).string(); }
    // The files of the folder that the test did not make: temporary files left behind.
    std::vector<std::string> Leftovers(const fs::path& folder,
                                       const std::vector<std::string>& made) const {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "profile" && std::find(made.begin(), made.end(), name) == made.end()) {
                left.push_back(name);
            }
        }
        return left;
    }
};

TEST_F(Replace, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
    work.Write("old.svf", kOld);
    work.Write("old.scr", kOld);
    // The limit stands in for a full disk. Going past it raises SIGXFSZ, which by default ends the
    // process, while a process that ignores it gets a failed write; exit code 0 below needs the
    // second.
    const korvel::test::ProcessResult result = korvel::test::RunProcess(Limited(
        HostRun(SaveAll({"old.svf", "old.scr"}) + SaveAll({"new.svf"}, "")), kFileLimit, true));
    const Output output = dialogtest::SortOutput(result);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(output.plain,
              (Lines{Path("old.svf") + " could not be written in full; the file there is "
                                       "unchanged.",
                     Path("old.scr") + " could not be written in full; the file there is "
                                       "unchanged.",
                     "The file " + Path("new.svf") + " cannot be written."}));
    EXPECT_EQ(work.Read("old.svf"), kOld);
    EXPECT_EQ(work.Read("old.scr"), kOld);
    // new.svf is not among the names given, so this also proves that no half-written new file
    // stays behind.
    EXPECT_EQ(Leftovers(work.path(), {"old.svf", "old.scr"}), Lines{});
    ASSERT_FALSE(output.dumps.empty());
    EXPECT_EQ(output.dumps.back().Caption(), kBrowser);
}

TEST_F(Replace, AHostKilledInTheMiddleOfASaveLeavesTheOldFileWhole) {
    for (const std::string name : {"old.svf", "old.scr"}) {
        SCOPED_TRACE(name);
        work.Write(name, kOld);
        // Here the signal does end the host, at the moment the save passes the limit, so the kill
        // falls in the middle of the writing and does not depend on timing.
        const korvel::test::ProcessResult result =
            korvel::test::RunProcess(Limited(HostRun(SaveAll({name})), kFileLimit, false));
        // Without this check the test would also pass if the save had never begun.
        EXPECT_EQ(result.signal, SIGXFSZ) << result.err;
        EXPECT_EQ(work.Read(name), kOld);
    }
}

TEST_F(Replace, TheNewFileKeepsTheOldOnesPermissions) {
    work.Write("old.svf", kOld);
    // Mode 0604 is an unusual one: a file created anew under the common umask 022 would have 0644,
    // so a match is no accident.
    const auto kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(work / "old.svf", kept);
    const Output output = RunHost(SaveAll({"old.svf"}));
    EXPECT_EQ(output.plain, Lines{dialogtest::Written(work / "old.svf")});
    // A save that did nothing would keep the permissions too.
    EXPECT_NE(work.Read("old.svf"), kOld);
    EXPECT_TRUE(work.Read("old.svf").starts_with("_")) << work.Read("old.svf");
    EXPECT_EQ(fs::status(work / "old.svf").permissions(), kept);
    EXPECT_EQ(Leftovers(work.path(), {"old.svf"}), Lines{});
}

TEST_F(Replace, ALinkIsWrittenThrough) {
    fs::create_directory(work / "real");
    work.Write("real/plan.svf", kOld);
    fs::create_symlink(work / "real/plan.svf", work / "link.svf");
    const Output output = RunHost(SaveAll({"link.svf"}));
    EXPECT_EQ(output.plain, Lines{dialogtest::Written(work / "link.svf")});
    // Renaming a new file onto the link's own name would have replaced the link by a regular file.
    EXPECT_TRUE(fs::is_symlink(work / "link.svf"));
    const std::string saved = work.Read("real/plan.svf");
    EXPECT_NE(saved.find("_GRIPSIZE 5\r\n"), std::string::npos) << saved;
    // Both folders are searched, since a temporary file could lie beside the link or beside the
    // file it leads to.
    EXPECT_EQ(Leftovers(work.path(), {"link.svf", "real"}), Lines{});
    EXPECT_EQ(Leftovers(work / "real", {"plan.svf"}), Lines{});
}

struct LogPlant {
    const char* what;
    std::function<void(const korvel::test::TempFolder&)> plant;
};

void PrintTo(const LogPlant& c, std::ostream* out) {
    *out << c.what;
}

class EachLogPlant : public FaultTest, public ::testing::WithParamInterface<LogPlant> {};

// What is at the log's name is left as it is, and whatever it names too.
TEST_P(EachLogPlant, IsNeverWrittenThrough) {
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    // 999 is a value that the restore refuses for GRIPSIZE, so there is a failure to log.
    work.Write("in.svf", "_GRIPSIZE 999\r\n");
    GetParam().plant(work);
    const Output output = RunHost("KORVEL\n" + Click(kLoad) + ChooseFile("in.svf") + "dump\n" +
                                  Click(kOk) + "dump\nkey Escape\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    EXPECT_EQ(output.dumps[0].Text(0xFFFF),
              "1 variable could not be restored, and the restore log " +
                  (work / "Drawing1_korvel.log").string() + " could not be written.");
    EXPECT_EQ(output.dumps[1].Caption(), kBrowser);
    EXPECT_EQ(output.plain, Lines{"The file Drawing1_korvel.log cannot be written."});
    EXPECT_EQ(work.Read("victim"), "precious\n");
}

const LogPlant kPlants[] = {
    {"Link",
     [](const korvel::test::TempFolder& work) {
         work.Write("victim", "precious\n");
         fs::create_symlink(work / "victim", work / "Drawing1_korvel.log");
     }},
    {"Pipe",
     [](const korvel::test::TempFolder& work) {
         // Nothing leads from the pipe to this file; it is here because the shared test reads it
         // at the end.
         work.Write("victim", "precious\n");
         // Opening a pipe for writing normally waits until someone reads it, and nobody does, so a
         // host that simply opened the log would hang.
         ASSERT_EQ(::mkfifo((work / "Drawing1_korvel.log").c_str(), 0600), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Faults, EachLogPlant, ::testing::ValuesIn(kPlants),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace faulttest
