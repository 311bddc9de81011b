// The Load and Save buttons as a user presses them, through the host's automation protocol:
// the file dialogs, the choice of writer by the name's ending, restore's summary.
#include "browser_fixture.h"

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace dialogtest {
namespace {

// The file name typed over the dialog's initial "*.svf", and OK.
std::string Choose(const std::string& name) {
    // The initial *.svf has five characters, so End and five Backspaces empty the field. This
    // works as well for *.scr, which a wildcard can leave there, but a longer text would keep its
    // beginning.
    return "key End\n" + std::string("key Backspace\nkey Backspace\nkey Backspace\n") +
           "key Backspace\nkey Backspace\ntype " + NativePath(name) + "\n" + Click(kOk);
}

// The folder that a file dialog shows: the stand-in's label (1088) gives its path and a
// slash; the system's dialog on Windows gives the folder's own name in its choice of folders
// (1137).
#ifdef _WIN32
constexpr int kFolderShown = 1137;
std::string FolderShown(const std::filesystem::path& folder) {
    return folder.filename().string();
}
#else
constexpr int kFolderShown = 1088;
std::string FolderShown(const std::filesystem::path& folder) {
    return folder.string() + "/";
}
#endif

// The catalogue holds one integer and one string, so a written file shows how each writer puts
// both kinds. The expected contents below follow these two entries and their order.
class Buttons : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(Entry("LUNITS", "Integer") + Entry("PROJECTNAME", "String"));
    }
    std::string Read(const std::string& name) const { return work.Read(name); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(work / name); }
};

// One name typed into the Save dialog and the file it should lead to; the content is compared only
// when a file is expected.
struct SaveCase {
    const char* what;
    const char* typed;
    const char* file; // null: no file written
    const char* content;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.what;
}

class EachSaveName : public Buttons, public ::testing::WithParamInterface<SaveCase> {};

// Both constants describe the same two variables. The empty PROJECTNAME leaves nothing after the
// blank in a save file, but becomes "." in a script, where strings are quoted.
const char* const kSaveFile = "_LUNITS 2\r\n_PROJECTNAME \r\n";
const char* const kScript = "(setvar \"LUNITS\" 2)\r\n(setvar \"PROJECTNAME\" \".\")\r\n";

TEST_P(EachSaveName, PicksTheWriterByTheLastThreeCharacters) {
    const SaveCase& c = GetParam();
    const Output output = Run("KORVEL\n" + Click(kSave) + Choose(c.typed) + "dump\n");
    // The browser must be on top again after the dialog, also for a refused ending, which brings
    // neither a message nor a printed line.
    EXPECT_EQ(LastDump(output).Caption(), "Korvel - System Variables");
    EXPECT_EQ(output.plain, c.file != nullptr ? std::vector<std::string>{Written(work / c.file)}
                                              : std::vector<std::string>{});
    if (c.file != nullptr) {
        EXPECT_EQ(Read(c.file), c.content);
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
        // The profile entry in the folder is not counted. Anything else beside the expected file,
        // such as a second file under another name, makes the count wrong.
        files += entry.path().filename() == "profile" ? 0 : 1;
    }
    EXPECT_EQ(files, c.file != nullptr ? 1u : 0u);
}

// Only the last three characters decide, in either case: plan.xsvf ends in svf and gets a save
// file although no full stop stands before these letters, and PLAN.SCR gets a script under its
// name as typed. The function at the end makes the first field part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, EachSaveName,
    ::testing::Values(SaveCase{"WithoutEndingGetsTheDefault", "plan", "plan.svf", kSaveFile},
                      SaveCase{"SaveFile", "plan.svf", "plan.svf", kSaveFile},
                      SaveCase{"Script", "plan.scr", "plan.scr", kScript},
                      SaveCase{"ScriptInCapitals", "PLAN.SCR", "PLAN.SCR", kScript},
                      SaveCase{"SvfWithoutAFullStop", "plan.xsvf", "plan.xsvf", kSaveFile},
                      SaveCase{"AnyOtherEnding", "plan.txt", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Buttons, CancelChangesNothing) {
    // The file holds a value other than the current 2, so a load that went ahead despite Cancel
    // would show as LUNITS = 4.
    work.Write("in.svf", "_LUNITS 4\r\n");
    // Escape closes the browser, so that LUNITS is typed at the command line, which prints the
    // value.
    const Output output = Run("KORVEL\n" + Click(kSave) + Click(kCancel) + Click(kLoad) +
                              Click(kCancel) + "dump\nkey Escape\nLUNITS\n");
    EXPECT_EQ(output.dumps.size(), 1u);
    EXPECT_EQ(LastDump(output).Caption(), "Korvel - System Variables");
    EXPECT_EQ(output.plain, std::vector<std::string>{"LUNITS = 2"});
    EXPECT_EQ(Read("in.svf"), "_LUNITS 4\r\n");
}

TEST_F(Buttons, TheFileDialogsHaveTheirSettings) {
    const Output output =
        Run("KORVEL\n" + Click(kSave) + "dump\n" + Click(kCancel) + Click(kLoad) + "dump\n");
    // Fatal, because the two dumps are taken by index below.
    ASSERT_EQ(output.dumps.size(), 2u);
    const Dump& save = output.dumps[0];
    const Dump& load = output.dumps[1];
    EXPECT_EQ(save.Caption(), "Save As");
    EXPECT_EQ(load.Caption(), "Open");
    for (const Dump* dump : {&save, &load}) {
        EXPECT_EQ(dump->Text(kFileName), "*.svf");
        EXPECT_EQ(dump->Text(kFolderShown), FolderShown(work.path()));
        // No read-only check box (the system's dialog hides its own).
        EXPECT_FALSE(dump->Has(1040) && dump->Visible(1040));
    }
    // Save offers scripts as a type of their own; Load does not, as it takes only save files.
    EXPECT_EQ(save.Items(1136), (std::vector<std::string>{"Save files (*.svf)", "Scripts (*.scr)",
                                                          "All files (*.*)"}));
    EXPECT_EQ(load.Items(1136),
              (std::vector<std::string>{"Save files (*.svf)", "All files (*.*)"}));
}

TEST_F(Buttons, LoadRestoresTheFileAndSumsUp) {
    // The third line gives LUNITS a value that is refused. The 4 from the first line has to
    // survive it, and the summary has to count one failure.
    work.Write("in.svf", "_LUNITS 4\r\n_PROJECTNAME \"my plan\"\r\n_LUNITS 0\r\n");
    // The first dump shows the summary; OK closes it, and the second dump shows the browser again.
    // The two names typed after Escape print what was restored.
    const Output output = Run("KORVEL\n" + Click(kLoad) + Choose("in.svf") + "dump\n" + Click(kOk) +
                              "dump\nkey Escape\nLUNITS\nPROJECTNAME\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    EXPECT_EQ(output.dumps[0].Caption(), "Restore System Variables");
    // 0xFFFF is the control ID of a message box's text.
    EXPECT_EQ(output.dumps[0].Text(0xFFFF), "1 variable could not be restored; it is listed in " +
                                                (work / "Drawing1_korvel.log").string() + ".");
    EXPECT_EQ(output.dumps[1].Caption(), "Korvel - System Variables");
    // Restored values stay set however the browser ends.
    EXPECT_EQ(output.plain, (std::vector<std::string>{"LUNITS = 4", "PROJECTNAME = \"my plan\"",
                                                      "Changes to Drawing1.dwg were not saved."}));
    // Only the refused variable is listed. The log takes its name from the drawing, Drawing1, and
    // lies in the test's folder.
    EXPECT_EQ(Read("Drawing1_korvel.log"), "LUNITS: the value was refused.\r\n");
}

TEST_F(Buttons, LoadTakesOnlyASaveFile) {
    work.Write("in.txt", "_LUNITS 4\r\n");
    // Choose already presses OK in the file dialog; the further OK is for what comes up after it.
    const Output output = Run("KORVEL\n" + Click(kLoad) + Choose("in.txt") + Click(kOk) +
                              "dump\nkey Escape\nLUNITS\n");
    EXPECT_EQ(LastDump(output).Caption(), "Korvel - System Variables");
    // The list shows that the window is the browser itself and not just one with the same caption.
    EXPECT_TRUE(LastDump(output).Has(kList));
    EXPECT_EQ(output.plain, std::vector<std::string>{"LUNITS = 2"});
}

#ifndef _WIN32
// A device is no file to replace: nothing is written into it, and it stays as it is. (Linux
// only: device nodes and links to them are POSIX's.)
TEST_F(Buttons, ADeviceIsNotWritten) {
    // Character device 1, 7 is Linux's /dev/full, where a write fails for lack of space. Making a
    // device node takes a privilege that a test run may not have, hence the skip.
    if (::mknod((work / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device can be made here";
    }
    // The writer is picked by the ending of the typed name, so two links to the one device bring
    // both the save file writer and the script writer to it.
    std::filesystem::create_symlink(work / "full", work / "full.svf");
    std::filesystem::create_symlink(work / "full", work / "full.scr");
    const Output output = Run("KORVEL\n" + Click(kSave) + Choose("full.svf") + Click(kYes) +
                              Click(kSave) + Choose("full.scr") + Click(kYes));
    EXPECT_EQ(output.plain, (std::vector<std::string>{
                                "The file " + (work / "full.svf").string() + " cannot be written.",
                                "The file " + (work / "full.scr").string() + " cannot be written.",
                            }));
    // A writer that removed the target or put a new file in its place would leave no device here.
    EXPECT_TRUE(std::filesystem::is_character_file(work / "full"));
}
#endif

TEST_F(Buttons, TheDialogsStartInTheDrawingsFolder) {
    std::filesystem::create_directory(work / "plans");
    // A run of its own puts the drawing on disk; the work folder keeps it for the second run,
    // which opens it.
    Run("SAVE plans/site.dwg\n");
    const Output output = Run("OPEN plans/site.dwg\nKORVEL\n" + Click(kSave) + "dump\n" +
                              Choose("mine") + "key Escape\n");
    EXPECT_EQ(LastDump(output).Text(kFolderShown), FolderShown(work / "plans"));
    // The name was typed without a folder, so it lands beside the drawing in plans and not in the
    // folder where the program was started.
    EXPECT_EQ(Read("plans/mine.svf"), kSaveFile);
}

TEST_F(Buttons, AWildcardAsTheNameListsItsFolderThroughTheFilter) {
    std::filesystem::create_directory(work / "scripts");
    // Two files with different endings, so the listing can show that the pattern filters: old.scr
    // stays and notes.txt drops out.
    work.Write("scripts/old.scr", "");
    work.Write("scripts/notes.txt", "");
    const std::string pattern = (work / "scripts").string() + "/*.scr";
    // The user clicks into the name again: OK has the focus on Windows.
    const Output output = Run("KORVEL\n" + Click(kSave) + Choose(pattern) + "dump\n" +
                              Click(kFileName) + Choose("new.scr") + Click(kYes) + "key Escape\n");
    // Fatal, because the first dump is used right below.
    ASSERT_FALSE(output.dumps.empty());
    const Dump& dialog = output.dumps[0];
    EXPECT_EQ(dialog.Caption(), "Save As");
    EXPECT_EQ(dialog.Text(kFolderShown), FolderShown(work / "scripts"));
#ifndef _WIN32
    // The system's dialog on Windows keeps the filter to itself (the name is emptied), and
    // its listing is a shell view, whose items a dump does not give.
    EXPECT_EQ(dialog.Text(kFileName), "*.scr");
    // The first entry leads to the parent folder and stays whatever the filter is.
    EXPECT_EQ(dialog.Items(1120), (std::vector<std::string>{"../", "old.scr"}));
#endif
    EXPECT_EQ(Read("scripts/new.scr"), kScript);
    // The pattern must not be taken for a file name, neither in the folder it names nor in the one
    // where the dialog started.
    EXPECT_FALSE(Exists("scripts/*.scr"));
    EXPECT_FALSE(Exists("*.scr"));
}

TEST_F(Buttons, AWildcardInAFolderThatIsNotThereIsRefused) {
    // OK in the first dump's message leads back to the file dialog, which the second dump shows
    // still open for another name.
    const Output output =
        Run("KORVEL\n" + Click(kSave) + Choose("nowhere/*.scr") + "dump\n" + Click(kOk) + "dump\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    ExpectFileDialogMessage(output.dumps[0], "",
                            (work / "nowhere").string() + "\nThe folder does not exist.");
    EXPECT_EQ(output.dumps[1].Caption(), "Save As");
    // The refusal must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists(work / "nowhere"));
}

} // namespace
} // namespace dialogtest
