// The test module's dialog driven through `zorn --headless`: dumps, clicks, keys, typing,
// list selection, the pop-up menu, the message box, the file dialogs, bad lines and the
// end of input.
#include "zorn_session.h"

#include "korvel_test/automation_script.h"
#include "korvel_test/temp_folder.h"
#include "module/ui_test_ids.h"
#include "win/commdlg.h"
#include "win/styles.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace uitest;
using korvel::test::Click;
using korvel::test::Menu;
using korvel::test::RightClick;
using korvel::test::Select;

namespace {

// Runs the host with a whole script at once and checks the lines it printed. A script opens the
// test module's dialog with UITEST, goes on with lines that the helpers build, and often just
// stops, which cancels whatever is still open. The tests then filter the output for dumps, events
// and the module's own messages. Nothing is read back while a script runs, so a dump has to stand
// at the very point whose state is wanted. Runs within one test share its temporary folder.
class HeadlessEndToEnd : public ::testing::Test {
protected:
    HostOutput Run(const std::string& script) { return RunUiTest(script, folder.path()); }

    korvel::test::TempFolder folder;
};

// Gives the single matching line. Otherwise it gives a text such as "(3 lines)", which fails the
// callers' checks without an index into an empty vector.
std::string Only(const std::vector<std::string>& lines) {
    return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " lines)";
}

TEST_F(HeadlessEndToEnd, DumpShowsTheDialogAndEndOfInputCancelsIt) {
    const HostOutput run = Run("UITEST\ndump\n");
    const std::string dump = Only(LinesWith(run, "\"window\""));
    EXPECT_NE(dump.find("\"caption\":\"UI Test\",\"class\":\"#32770\""), std::string::npos);
    EXPECT_NE(dump.find("\"focus\":1001"), std::string::npos);
    EXPECT_NE(
        dump.find("{\"text\":\"alpha\",\"selected\":true},{\"text\":\"beta\",\"selected\":false}"),
        std::string::npos);
    EXPECT_NE(dump.find("\"caret\":0,\"top\":0"), std::string::npos);
    EXPECT_EQ(Count(run, "cancel"), 1u);
    // The script leaves the dialog open, so this result, IDCANCEL, comes from the end of the
    // input.
    EXPECT_EQ(Count(run, "result 2"), 1u);
    EXPECT_EQ(run.status, 0);
}

TEST_F(HeadlessEndToEnd, EndOfInputCancelsNestedWindowsFromTheTop) {
    const HostOutput run = Run("UITEST\n" + Click(IDC_ASK));
    // The message box (Yes and No: Escape alone cannot end it) says no, then the dialog goes.
    ASSERT_EQ(run.lines.size(), 3u) << run.lines.size();
    // 7 is IDNO. The order of the lines shows that the box on top ended before the dialog below
    // it.
    EXPECT_EQ(run.lines[0], "answer 7");
    EXPECT_EQ(run.lines[1], "cancel");
    EXPECT_EQ(run.lines[2], "result 2");
}

TEST_F(HeadlessEndToEnd, SelectNotifiesAndTheMenuChoosesACommand) {
    // The first dump is taken while the menu is open and the second after its command, so they
    // show different windows on top.
    const HostOutput run = Run("UITEST\n" + Select(IDC_ITEMS, {1, 3}) + RightClick(IDC_ITEMS) +
                               "dump\n" + Menu(ID_SELECT_NONE) + "dump\n");
    // Indexes count from 0: items 1 and 3 are beta and delta, and the caret ends on the last one
    // named.
    EXPECT_EQ(Count(run, "selected 2, caret 3"), 1u);
    const auto dumps = LinesWith(run, "\"window\"");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("\"class\":\"#32768\""), std::string::npos);
    EXPECT_NE(dumps[0].find("{\"id\":32767,\"text\":\"Select &all\",\"enabled\":true}"),
              std::string::npos);
    // The command leaves one item selected, delta, on which the caret stood.
    EXPECT_EQ(Count(run, "menu: 1 selected"), 1u);
    EXPECT_NE(dumps[1].find("{\"text\":\"delta\",\"selected\":true}"), std::string::npos);
    EXPECT_NE(dumps[1].find("{\"text\":\"beta\",\"selected\":false}"), std::string::npos);
}

TEST_F(HeadlessEndToEnd, ContextMenuOnlyOverTheList) {
    // The first request comes from the mouse over a button and carries a position. The second
    // comes from the keyboard, for which -1,-1 stands in place of one. The third is over the list
    // and opens the menu that Escape then closes.
    const HostOutput run = Run("UITEST\n" + RightClick(IDC_OPEN) + "key Shift+F10\n" +
                               RightClick(IDC_ITEMS) + "key Escape\ndump\n");
    const auto none = LinesWith(run, "no menu at");
    ASSERT_EQ(none.size(), 2u);
    EXPECT_NE(none[0], "no menu at -1,-1");
    EXPECT_EQ(none[1], "no menu at -1,-1");
    // Escape closed the menu without a command; the dialog is still up.
    EXPECT_TRUE(LinesWith(run, "menu:").empty());
    EXPECT_NE(Only(LinesWith(run, "\"window\"")).find("\"caption\":\"UI Test\""),
              std::string::npos);
}

TEST_F(HeadlessEndToEnd, MessageBoxAnswersByItsButtons) {
    // Escape does not end a box with Yes and No, so the dump after it still finds the box, and the
    // click on Yes gives the first answer.
    const HostOutput run = Run("UITEST\n" + Click(IDC_ASK) + "key Escape\ndump\n" + Click(IDYES) +
                               Click(IDC_ASK) + Click(IDNO));
    const std::string box = Only(LinesWith(run, "\"window\""));
    // 65535 is the id -1 of the box's text, seen as a 16-bit number.
    EXPECT_NE(box.find("{\"id\":65535,\"class\":\"Static\",\"text\":\"Keep the name?\""),
              std::string::npos);
    // The focus starts on 6, which is IDYES.
    EXPECT_NE(box.find("\"focus\":6"), std::string::npos);
    const auto answers = LinesWith(run, "answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "answer 6");
    EXPECT_EQ(answers[1], "answer 7");
}

TEST_F(HeadlessEndToEnd, ARefusedValueBeepsAndKeepsTheFocus) {
    const HostOutput run =
        Run("UITEST\n" + Click(IDC_VALUE) + "type bad\n" + Click(IDOK) + "dump\n");
    // 48 is MB_ICONWARNING, the type passed on with the beep.
    EXPECT_EQ(Only(LinesWith(run, "\"event\"")), "{\"event\":\"beep\",\"type\":48}");
    EXPECT_EQ(Count(run, "refused"), 1u);
    // The click on OK did not go through: the check took the focus back.
    EXPECT_TRUE(LinesWith(run, "ok: name").empty());
    EXPECT_NE(Only(LinesWith(run, "\"window\"")).find("\"focus\":1003"), std::string::npos);
}

TEST_F(HeadlessEndToEnd, PressingCancelSkipsTheValueCheck) {
    // The text is the one that the test above sees refused; only the button pressed next differs.
    const HostOutput run = Run("UITEST\n" + Click(IDC_VALUE) + "type bad\n" + Click(IDCANCEL));
    EXPECT_EQ(Count(run, "refused"), 0u);
    EXPECT_TRUE(LinesWith(run, "\"event\"").empty());
    EXPECT_EQ(Count(run, "cancel"), 1u);
}

TEST_F(HeadlessEndToEnd, LeavingTheValueEditChecksIt) {
    // Tab takes the focus out of the edit and so sets off the check. F1 then asks for help on the
    // control that has the focus by now, 1005.
    const HostOutput run = Run("UITEST\n" + Click(IDC_VALUE) + "type 42\nkey Tab\nkey F1\n");
    EXPECT_EQ(Only(LinesWith(run, "checked")), "checked: 42");
    EXPECT_EQ(Only(LinesWith(run, "help for")), "help for 1005");
}

TEST_F(HeadlessEndToEnd, DialogDataIsKeptBetweenRuns) {
    const HostOutput first = Run("UITEST\ntype Ann Lee\nkey Enter\nQUIT\n");
    EXPECT_EQ(Only(LinesWith(first, "ok:")), "ok: name=Ann Lee");
    const HostOutput second = Run("UITEST\ndump\n");
    // Nothing is typed in the second run, so the name in its dump can only come from the first.
    EXPECT_NE(Only(LinesWith(second, "\"window\""))
                  .find("\"id\":1001,\"class\":\"Edit\",\"text\":\"Ann Lee\""),
              std::string::npos);
}

TEST_F(HeadlessEndToEnd, ResizeKeysMoveAndGrowControlsByTheirRules) {
    // Four steps right and two down, then five left: the fifth is one more than the dialog grew
    // and must change nothing.
    const HostOutput run = Run("UITEST\ndump\nkey Alt+Right\nkey Alt+Right\nkey Alt+Right\nkey "
                               "Alt+Right\nkey Alt+Down\nkey Alt+Down\ndump\nkey Alt+Left\n"
                               "key Alt+Left\nkey Alt+Left\nkey Alt+Left\nkey Alt+Left\ndump\n");
    const auto dumps = LinesWith(run, "\"window\"");
    ASSERT_EQ(dumps.size(), 3u);
    // The rectangles are left, top, right and bottom, as the dump writes them.
    struct Case {
        int id;
        std::string before, grown, narrowed;
    };
    // The dialog grows by 4 columns and 2 rows; then it cannot become narrower than it was
    // made, and keeps its extra height.
    const Case cases[] = {
        {IDC_ITEMS, "[15,9,35,17]", "[15,9,35,19]", "[15,9,35,19]"}, // the list follows the height
        {IDC_NAME, "[22,7,52,8]", "[22,7,56,8]", "[22,7,52,8]"},     // the name follows the width
        {IDOK, "[37,15,49,16]", "[39,17,51,18]", "[37,17,49,18]"},   // OK: half the width
        {IDCANCEL, "[51,15,63,16]", "[55,17,67,18]", "[51,17,63,18]"}, // Cancel: all of both
        {IDC_VALUE, "[44,9,64,10]", "[44,9,64,10]", "[44,9,64,10]"},   // no rule: stays
    };
    // OK, for example, goes from column 37 to 39, half of the 4 added, and from row 15 to 17, all
    // of the 2 added.
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(dumps[0], c.id), c.before) << c.id;
        EXPECT_EQ(RectOf(dumps[1], c.id), c.grown) << c.id;
        EXPECT_EQ(RectOf(dumps[2], c.id), c.narrowed) << c.id;
    }
}

TEST_F(HeadlessEndToEnd, ADialogFollowsTheScreensSize) {
    const HostOutput run = Run("UITEST\nresize 90 29\ndump\nresize 60 12\ndump\n");
    const auto dumps = LinesWith(run, "\"window\"");
    ASSERT_EQ(dumps.size(), 2u);
    // 10 more columns and 4 more rows: the dialog grows by as much, and Cancel moves along.
    EXPECT_NE(dumps[0].find("\"rect\":[13,6,77,23]}"), std::string::npos) << dumps[0];
    // On the first screen Cancel is at [51,15,63,16]; 10 columns and 4 rows more give this place.
    EXPECT_EQ(RectOf(dumps[0], IDCANCEL), "[61,19,73,20]");
    // A screen lower than the dialog: it keeps its first size, moved as far into view as it
    // fits (here, to the right edge and the top).
    EXPECT_NE(dumps[1].find("\"rect\":[6,0,60,13]}"), std::string::npos) << dumps[1];
}

TEST_F(HeadlessEndToEnd, BadLinesGiveOneErrorEachAndChangeNothing) {
    const HostOutput run = Run("UITEST\nfrobnicate\nclick 9999\nclick\n" + Select(IDC_NAME, {0}) +
                               "key "
                               "Shift+Nothing\n" +
                               Select(IDC_ITEMS, {99}) + "menu 1\nselect 1002 x\n\ndump\n");
    // The ninth error is for the empty line before the dump: it counts as a bad line and is not
    // skipped.
    EXPECT_EQ(LinesWith(run, "{\"error\":").size(), 9u);
    EXPECT_NE(Only(LinesWith(run, "\"window\"")).find("{\"text\":\"alpha\",\"selected\":true}"),
              std::string::npos);
}

TEST_F(HeadlessEndToEnd, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    // The temporary stream closes at the end of the statement, so the file is there before the
    // host starts.
    std::ofstream(folder / "old.svf") << "x";
    // The first save gets a name without an extension. The second names the existing file, so the
    // dump shows the question, and Yes lets the name through.
    const HostOutput run = Run("UITEST\n" + Click(IDC_SAVE) + "type new\nkey Enter\n" +
                               Click(IDC_SAVE) + "type old.svf\nkey Enter\ndump\n" + Click(IDYES));
    const auto files = LinesWith(run, "file: ");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "file: " + (folder / "new.svf").string());
    EXPECT_EQ(files[1], "file: " + (folder / "old.svf").string());
    EXPECT_NE(Only(LinesWith(run, "\"window\"")).find("old.svf already exists."),
              std::string::npos);
}

TEST_F(HeadlessEndToEnd, OpenDialogWalksFoldersAndRefusesMissingFiles) {
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "a.svf") << "x";
    std::ofstream(folder / "sub" / "b.txt") << "x";
    // The first Enter brings up the message about the missing file and the second closes it. Item
    // 1 is then the sub-folder, which Enter opens; there, after "../", item 1 is a.svf.
    const HostOutput run =
        Run("UITEST\n" + Click(IDC_OPEN) + "type missing.svf\nkey Enter\ndump\nkey Enter\n" +
            Select(IDC_FILE_LIST, {1}) + "key Enter\ndump\n" + Select(IDC_FILE_LIST, {1}) +
            Click(IDOK));
    EXPECT_NE(Only(LinesWith(run, "File not found")).find("missing.svf"), std::string::npos);
    const auto listings = LinesWith(run, "\"caption\":\"Open\"");
    // The first dump shows the message on top, so only the second one has the dialog's caption.
    ASSERT_EQ(listings.size(), 1u);
    const std::string& listing = listings[0];
    // In the sub-folder: ".." and the file that matches the filter, not the other one.
    EXPECT_NE(listing.find("\"items\":[{\"text\":\"../\",\"selected\":false},{\"text\":\"a.svf\""),
              std::string::npos);
    EXPECT_EQ(listing.find("b.txt"), std::string::npos);
    EXPECT_EQ(Only(LinesWith(run, "file: ")), "file: " + (folder / "sub" / "a.svf").string());
}

TEST_F(HeadlessEndToEnd, CancellingAFileDialogChoosesNothing) {
    // One dialog is left by its button and the other by Escape; both must report the same.
    const HostOutput run =
        Run("UITEST\n" + Click(IDC_OPEN) + Click(IDCANCEL) + Click(IDC_SAVE) + "key Escape\n");
    EXPECT_EQ(LinesWith(run, "file: cancelled").size(), 2u);
}

} // namespace
