// Restore from a save file in the browser, against the host's own variables.
#include "browser_session.h"

#include "zorn/sysvars.h"

#include <fstream>
#include <map>
#include <random>
#include <unistd.h>

namespace varfilestest {
namespace {

// Feeds hand-made save files to the browser's RestoreFromFile and checks its outcomes: the host's
// variables read back with Exact, the restore log, the printed lines and the message box summary.
// RestoreBytes carries most tests: it writes in.svf, arranges for the box's text to land in
// summary, opens a browser on a catalogue and restores. The catalogue decides which names count at
// all, so a name it lacks is passed over silently, while a catalogued one that the host refuses is
// logged and counted. Parameterized cases take the forms of a line one by one; the tests after
// them cover log handling, unreadable input and large noisy input.
const std::string kCatalogue = Entry("LUNITS", "Integer") + Entry("PROJECTNAME", "String") +
                               Entry("USERS1", "String") + Entry("SNAPUNIT", "2D point") +
                               Entry("DWGNAME", "String", true) + Entry("_LUNITS", "Integer") +
                               Entry("lunits", "Real");

// Also expected when the file names variables outside the catalogue, since those do not count as
// failures.
const std::wstring kAllSet = L"Restore System Variables: All variables were restored.";

// The summary of `count` failures listed in `log` (a full path), or of a log not written.
std::wstring FailedSummary(int count, const std::filesystem::path& log, bool written = true) {
    const std::wstring path = WideText(log.string());
    // The number changes both halves of the sentence: 1 gives "1 variable" and "it is listed", 2
    // gives "2 variables" and "they are listed".
    const std::wstring counted = count == 1
                                     ? L"1 variable could not be restored"
                                     : std::to_wstring(count) + L" variables could not be restored";
    // An unwritten log is tested first because its ending is the same for one failure and for
    // several.
    const std::wstring where = !written
                                   ? L", and the restore log " + path + L" could not be written."
                               : count == 1 ? L"; it is listed in " + path + L"."
                                            : L"; they are listed in " + path + L".";
    return L"Restore System Variables: " + counted + where;
}

class Restore : public BrowserSession {
protected:
    // Restores the file's bytes; gives RestoreFromFile's result.
    BOOL RestoreBytes(const std::string& bytes, const std::string& catalogue = kCatalogue) {
        const std::filesystem::path path = folder.Write("in.svf", bytes);
        // Starts as FALSE, so a callback that never ran would fail the callers' EXPECT_TRUE.
        BOOL result = FALSE;
        // Must come before the restore, which shows its message box while RestoreFromFile is still
        // running.
        AnswerMessageBox(summary);
        WithBrowser(catalogue,
                    [&](CKorvel& dialog) { result = dialog.RestoreFromFile(Wide(path)); });
        return result;
    }

    // A test that expects no message box finds the text "(no message box)" here.
    std::wstring summary;
};

struct RestoreCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and low lines.
    const char* what;
    std::string file;
    std::map<std::wstring, std::wstring> after; // exact texts; the others as before
    // A case with a log text must have exactly one refused value, because the test compares the
    // summary with that of one failure.
    std::string log;                            // empty: no log written
    bool noVariable = false;                    // the file holds no variable to restore
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const RestoreCase& c, std::ostream* out) {
    *out << c.what;
}

class EachRestore : public Restore, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(EachRestore, SetsWhatTheFileNamesAndLogsWhatTheHostRefuses) {
    const RestoreCase& c = GetParam();
    // Not empty at the start, so that a case restoring an empty USERS1 shows a change from
    // "before" to "".
    SetExact(L"USERS1", L"\"before\"");
    // Taken after USERS1 is set and before the restore, so these texts are what an untouched
    // variable must still hold.
    const std::map<std::wstring, std::wstring> before = {{L"LUNITS", Exact(L"LUNITS")},
                                                         {L"PROJECTNAME", Exact(L"PROJECTNAME")},
                                                         {L"USERS1", Exact(L"USERS1")},
                                                         {L"SNAPUNIT", Exact(L"SNAPUNIT")}};
    EXPECT_TRUE(RestoreBytes(c.file));
    for (const auto& [name, exact] : before) {
        // A variable that the case does not list must keep its old text, so each case also checks
        // for side effects on the other three.
        const auto changed = c.after.find(name);
        EXPECT_EQ(Exact(name.c_str()), changed != c.after.end() ? changed->second : exact) << name;
    }
    EXPECT_EQ(Read("Drawing1_korvel.log"), c.log);
    const std::wstring nothing = L"Restore System Variables: The file " +
                                 WideText(File("in.svf").string()) +
                                 L" holds no system variables: nothing was restored.";
    // noVariable is asked first: such a case has an empty log too and would otherwise be taken for
    // a full success.
    EXPECT_EQ(summary, c.noVariable    ? nothing
                       : c.log.empty() ? kAllSet
                                       : FailedSummary(1, File("Drawing1_korvel.log")));
    // A refused value goes to the log and the summary; nothing is printed for it.
    EXPECT_TRUE(printed.empty());
}

// The catalogue and the host refuse differently: "__LUNITS 3" loses one low line and becomes
// _LUNITS, which is catalogued, so it is tried and logged, while _NOPE is dropped without a word.
// In "_LUNITS 3" followed by "_LUNITS 99" the refused 99 leaves the 3 in place. The two cases with
// a NUL pass their byte counts, 17 and 12, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, EachRestore,
    ::testing::Values(
        RestoreCase{"TheWritersForm", "_LUNITS 3\r\n", {{L"LUNITS", L"3"}}, ""},
        RestoreCase{"WithoutTheLowLine", "LUNITS 3\n", {{L"LUNITS", L"3"}}, ""},
        RestoreCase{"ANameInAnyCase", "_lUnItS 4\n", {{L"LUNITS", L"4"}}, ""},
        RestoreCase{"TheQuotesAroundAString",
                    "_PROJECTNAME \"my plan\"\n",
                    {{L"PROJECTNAME", L"\"my plan\""}},
                    ""},
        RestoreCase{
            "QuotesOfTheValueItself", "_USERS1 \"\"q\"\"\n", {{L"USERS1", L"\"\\\"q\\\"\""}}, ""},
        RestoreCase{"AnEmptyValueAfterTheBlank", "_USERS1 \n", {{L"USERS1", L"\"\""}}, ""},
        RestoreCase{"AnEmptyProjectName",
                    "_PROJECTNAME x\n_PROJECTNAME \n",
                    {{L"PROJECTNAME", L"\"\""}},
                    ""},
        RestoreCase{"NoValueWithoutTheLowLine", "USERS1 \n", {}, "", true},
        RestoreCase{"NoBlankAfterTheName", "_USERS1\n", {}, "", true},
        RestoreCase{"ATabIsNoSeparator", "_LUNITS\t3\n", {}, "", true},
        // "_LUNITS" is catalogued, and the host has no such variable.
        RestoreCase{
            "OnlyOneLowLineComesOff", "__LUNITS 3\n", {}, "_LUNITS: the value was refused.\r\n"},
        RestoreCase{"AnEscapeIsOneCharacter",
                    "_PROJECTNAME caf\\U+00E9\\u+4e2d\n",
                    {{L"PROJECTNAME", L"\"caf\\u00E9\\u4E2D\""}},
                    ""},
        RestoreCase{"AnEscapedBackslashIsABackslash",
                    "_PROJECTNAME \\U+005CU+0041\n",
                    {{L"PROJECTNAME", L"\"\\\\U+0041\""}},
                    ""},
        RestoreCase{
            "APointInTheWritersForm", "_SNAPUNIT 5.0000, 6.5000\n", {{L"SNAPUNIT", L"5,6.5"}}, ""},
        RestoreCase{"NamesNotInTheCatalogue",
                    "_NOPE 1\n_ORTHOMODE 1\n_LUNITS 5\n",
                    {{L"LUNITS", L"5"}},
                    ""},
        RestoreCase{"TheLastAcceptedValueWins",
                    "_LUNITS 3\n_LUNITS 99\n",
                    {{L"LUNITS", L"3"}},
                    "LUNITS: the value was refused.\r\n"},
        RestoreCase{
            "AReadOnlyVariable", "_DWGNAME other.dwg\n", {}, "DWGNAME: the value was refused.\r\n"},
        RestoreCase{"ANulInTheValue",
                    std::string("_PROJECTNAME a\0b\n", 17),
                    {},
                    "PROJECTNAME: the value was refused.\r\n"},
        RestoreCase{"ANulInTheName", std::string("_LUNITS\0x 3\n", 12), {}, "", true},
        RestoreCase{
            "ALineWithoutItsLineFeed", "_LUNITS 2\n\n\n_LUNITS 4", {{L"LUNITS", L"4"}}, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Restore, CountsAndLogsEachFailureUnderTheDrawingsBaseName) {
    // A restore cannot set DWGNAME, so the host's own setter is used. The name is static because
    // the buffer carries only a pointer, which must outlive the lambda.
    ASSERT_TRUE(zorn::SysVars::Instance().SetByHost(L"DWGNAME", [] {
        static wchar_t name[] = L"plan.v2.dwg";
        ResultBuffer text;
        text.type = IX_RTSTR;
        text.text = name;
        return text;
    }()));
    // Two of the four lines count as failures: LUNITS 0 and SNAPUNIT with a single coordinate.
    // LUNITS 3 is accepted after the refusal, and NOPE is not catalogued.
    EXPECT_TRUE(RestoreBytes("_LUNITS 0\n_LUNITS 3\n_SNAPUNIT 1\n_NOPE x\n"));
    // The base name ends at the first dot: plan.v2.dwg gives plan, not plan.v2.
    EXPECT_EQ(Read("plan_korvel.log"),
              "LUNITS: the value was refused.\r\nSNAPUNIT: the value was refused.\r\n");
    EXPECT_EQ(summary, FailedSummary(2, File("plan_korvel.log")));
    EXPECT_EQ(Exact(L"LUNITS"), L"3");
}

TEST_F(Restore, CountsEveryFailureWhenTheLogCannotBeMade) {
    // A folder of the log's name: no one can create that file, not even the superuser.
    std::filesystem::create_directory(File("Drawing1_korvel.log"));
    EXPECT_TRUE(RestoreBytes("_LUNITS 0\n_LUNITS 3\n_DWGNAME x\n"));
    // The message comes once for each refused value, here LUNITS 0 and DWGNAME, so a failed log
    // neither stops the restore nor the count. It gives the bare file name, while the summary
    // gives the full path.
    EXPECT_EQ(printed,
              (std::vector<std::wstring>{L"The file Drawing1_korvel.log cannot be written.",
                                         L"The file Drawing1_korvel.log cannot be written."}));
    EXPECT_EQ(summary, FailedSummary(2, File("Drawing1_korvel.log"), false));
    EXPECT_EQ(Exact(L"LUNITS"), L"3");
}

TEST_F(Restore, CountsEveryFailureInAFolderThatCannotBeWritten) {
    // Permission bits do not hold back the superuser, so the log would be written and the test
    // would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    // Written while the folder still takes new files; RestoreBytes cannot be used, as the
    // permission has to change between this write and the restore.
    const std::filesystem::path in = folder.Write("in.svf", "_LUNITS 0\n_DWGNAME x\n");
    AnswerMessageBox(summary);
    WithBrowser(kCatalogue, [&](CKorvel& dialog) {
        using std::filesystem::perms;
        std::filesystem::permissions(folder.path(), perms::owner_write,
                                     std::filesystem::perm_options::remove);
        dialog.RestoreFromFile(Wide(in));
        // Given back straight after the restore, since files cannot be removed from a folder
        // without write permission.
        std::filesystem::permissions(folder.path(), perms::owner_write,
                                     std::filesystem::perm_options::add);
    });
    EXPECT_EQ(printed,
              (std::vector<std::wstring>{L"The file Drawing1_korvel.log cannot be written.",
                                         L"The file Drawing1_korvel.log cannot be written."}));
    EXPECT_EQ(summary, FailedSummary(2, File("Drawing1_korvel.log"), false));
}

TEST_F(Restore, LeavesAnEarlierLogAloneWhenNothingFails) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // restore begins.
    std::ofstream(File("Drawing1_korvel.log")) << "earlier\r\n";
    EXPECT_TRUE(RestoreBytes("_LUNITS 3\n"));
    EXPECT_EQ(Read("Drawing1_korvel.log"), "earlier\r\n");
    EXPECT_EQ(summary, kAllSet);
}

TEST_F(Restore, EmptiesAnEarlierLogAtTheFirstFailure) {
    std::ofstream(File("Drawing1_korvel.log")) << "earlier\r\n";
    EXPECT_TRUE(RestoreBytes("_LUNITS 0\n"));
    // The earlier text is replaced, not added to, so a log tells of one restore only.
    EXPECT_EQ(Read("Drawing1_korvel.log"), "LUNITS: the value was refused.\r\n");
}

TEST_F(Restore, ReportsAFileThatCannotBeOpenedAndShowsNoSummary) {
    // A path that exists but is a folder must be reported just like a missing one.
    for (const std::filesystem::path& path : {File("missing.svf"), folder.path()}) {
        printed.clear();
        // Starts as TRUE, so that only a FALSE from the call itself passes.
        BOOL result = TRUE;
        AnswerMessageBox(summary);
        WithBrowser(kCatalogue,
                    [&](CKorvel& dialog) { result = dialog.RestoreFromFile(Wide(path)); });
        EXPECT_FALSE(result);
        EXPECT_EQ(printed, std::vector<std::wstring>{L"The file " + WideText(path.string()) +
                                                     L" cannot be opened."});
        EXPECT_EQ(summary, L"(no message box)");
    }
}

TEST_F(Restore, ChangesNothingTheFileDoesNotName) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes += static_cast<char>(random() % 256);
    }
    // The leading line feed ends the random bytes, so that _LUNITS starts a line of its own. Then
    // come a name of 2 MiB that matches nothing, a value of 1 MiB that must arrive whole, and a
    // name behind a tab, which must not be taken for USERS1.
    bytes += "\n_LUNITS 3\n" + std::string(2 << 20, 'x') + " y\n_PROJECTNAME " +
             std::string(1 << 20, 'p') + "\n\t_USERS1 tab\n";
    const auto names = zorn::SysVars::Instance().Names();
    std::map<std::wstring, std::wstring> before;
    for (const auto& name : names) {
        before[name] = Exact(name.c_str());
    }
    EXPECT_TRUE(RestoreBytes(bytes));
    for (const auto& name : names) {
        // The file does name these two; their new values are checked after the loop.
        if (name == L"LUNITS" || name == L"PROJECTNAME") {
            continue;
        }
        EXPECT_EQ(Exact(name.c_str()), before[name]) << name;
    }
    EXPECT_EQ(Exact(L"LUNITS"), L"3");
    EXPECT_EQ(Exact(L"PROJECTNAME"), L"\"" + std::wstring(1 << 20, L'p') + L"\"");
}

TEST_F(Restore, FindsTheTypeOfTheFirstRecordOfAName) {
    WithBrowser(kCatalogue, [](CKorvel& dialog) {
        EXPECT_EQ(dialog.FindVarType(L"LUNITS"), 4);
        // The catalogue holds LUNITS as Integer and, further on, lunits as Real. Both spellings
        // give the Integer's 4, so case is ignored and the earlier record wins.
        EXPECT_EQ(dialog.FindVarType(L"lunits"), 4);
        EXPECT_EQ(dialog.FindVarType(L"_lunits"), 4);
        EXPECT_EQ(dialog.FindVarType(L"snapunit"), 0);
        EXPECT_EQ(dialog.FindVarType(L"DWGNAME"), 8);
        // No record matches; 0 is a real type, that of SNAPUNIT, so callers must compare with -1
        // and not with zero.
        EXPECT_EQ(dialog.FindVarType(L"NOPE"), -1);
        EXPECT_EQ(dialog.FindVarType(L""), -1);
    });
}

} // namespace
} // namespace varfilestest
