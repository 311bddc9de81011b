// What the browser's files hold and what it says about them, as a user meets it through the
// host's automation protocol: names the browser cannot write or read, files without
// variables, numbers that come back as they were saved, values left out and named, the
// restore summary with its log.
#include "fault_fixture.h"

#include <filesystem>

namespace varfilestest {
namespace {

namespace fs = std::filesystem;
using dialogtest::Click;
using dialogtest::Entry;
using dialogtest::Menu;
using dialogtest::Output;
using dialogtest::RightClick;
using enum dialogtest::BrowserId;
using faulttest::ChooseFile;
using Lines = std::vector<std::string>;

const std::string kBrowser = "Korvel - System Variables";
const std::string kSummary = "Restore System Variables";

class Files : public faulttest::FaultTest {
protected:
    std::string Path(const std::string& name) const { return (work / name).string(); }
    // Saves every listed variable under each name.
    static std::string SaveAll(const std::vector<std::string>& names) {
        std::string script = "KORVEL\n" + RightClick(kList) + Menu(kSelectAll);
        for (const std::string& name : names) {
            script += Click(kSave) + ChooseFile(name);
        }
        return script + "key Escape\n";
    }
    // Leaves the box that answers the load open; callers dump it and then click OK before they
    // send anything else.
    static std::string Load(const std::string& name) { return Click(kLoad) + ChooseFile(name); }
};

// The summary's text, shown in the first dump, when the restore has a summary.
std::string SummaryOf(const Output& output) {
    // The search goes by caption because a refusal box carries the browser's own caption and so is
    // not mistaken for a summary. A run without a summary gives the fallback text, which makes the
    // comparison fail readably.
    for (const dialogtest::Dump& dump : output.dumps) {
        if (dump.Caption() == kSummary) {
            return dump.Text(0xFFFF);
        }
    }
    return "(no summary)";
}

TEST_F(Files, ANameThatIsNeitherSaveFileNorScriptIsRefusedInWords) {
    // The mask G* matches GRIPSIZE and not LUNITS, so a browser that lost its mask after the
    // refusal would show two items instead of one.
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("GRIPSIZE", "Integer"));
    // Both files would set LUNITS to 4 if they were taken, so the value 2 printed at the end
    // proves that neither was.
    work.Write("in.txt", "_LUNITS 4\r\n");
    work.Write("in.scr", "(setvar \"LUNITS\" 4)\r\n");
    // Each refusal is dumped while its box is open and closed with OK before the next step. That
    // gives five dumps: the refused save, the browser after it, the two refused loads and the
    // browser at the end.
    const Output output =
        RunHost("KORVEL\ntype G*\n" + Click(kSave) + ChooseFile("c.txt") + "dump\n" + Click(kOk) +
                "dump\n" + Load("in.txt") + "dump\n" + Click(kOk) + Load("in.scr") + "dump\n" +
                Click(kOk) + "dump\nkey Escape\nLUNITS\n");
    ASSERT_EQ(output.dumps.size(), 5u);
    EXPECT_EQ(output.dumps[0].Caption(), kBrowser);
    EXPECT_EQ(output.dumps[0].Text(0xFFFF),
              Path("c.txt") +
                  " was not written: only save files (.svf) and scripts (.scr) can be written.");
    // The browser as it was: the mask, the list and the selection.
    EXPECT_EQ(output.dumps[1].Caption(), kBrowser);
    EXPECT_EQ(output.dumps[1].Text(dialogtest::kMask), "G*");
    EXPECT_EQ(output.dumps[1].Items(dialogtest::kList), Lines{"GRIPSIZE"});
    EXPECT_EQ(output.dumps[2].Text(0xFFFF),
              Path("in.txt") + " was not read: only save files (.svf) can be restored.");
    EXPECT_EQ(output.dumps[3].Text(0xFFFF),
              Path("in.scr") + " was not read: only save files (.svf) can be restored.");
    EXPECT_EQ(output.dumps[4].Caption(), kBrowser);
    EXPECT_TRUE(output.dumps[4].Has(dialogtest::kList));
    EXPECT_FALSE(fs::exists(work / "c.txt"));
    // The one line is the answer to LUNITS: refusals appear in boxes and print nothing on the
    // command line.
    EXPECT_EQ(output.plain, Lines{"LUNITS = 2"});
}

struct NoVariablesCase {
    const char* what;
    // A std::string, not a character pointer, because the UTF-16 case contains zero bytes that
    // would end a C string early.
    std::string content;
};

void PrintTo(const NoVariablesCase& c, std::ostream* out) {
    *out << c.what;
}

class EachFileWithoutVariables : public Files,
                                 public ::testing::WithParamInterface<NoVariablesCase> {};

TEST_P(EachFileWithoutVariables, SaysSoAndMakesNoLog) {
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("GRIPSIZE", "Integer"));
    work.Write("in.svf", GetParam().content);
    const Output output = RunHost("KORVEL\n" + Load("in.svf") + "dump\n" + Click(kOk) +
                                  "key Escape\n" + "LUNITS\nGRIPSIZE\n");
    EXPECT_EQ(SummaryOf(output),
              "The file " + Path("in.svf") + " holds no system variables: nothing was restored.");
    EXPECT_EQ(output.plain, (Lines{"LUNITS = 2", "GRIPSIZE = 5"}));
    EXPECT_FALSE(fs::exists(work / "Drawing1_korvel.log"));
}

// Little-endian UTF-16 with its byte order mark: each character is followed by a zero byte, so L
// becomes 4C 00. This holds for ASCII only, since the bytes are copied as they are.
std::string Utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The tab case uses real names, but a tab does not end a name, so neither line gives a variable.
// The unknown name and the first junk line do split at a blank, but the catalogue lacks their
// names. Each label becomes part of a test name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, EachFileWithoutVariables,
    ::testing::Values(NoVariablesCase{"Empty", ""},
                      NoVariablesCase{"Junk", "junk junk\r\n\x01\x02\r\n"},
                      NoVariablesCase{"Utf16", Utf16("_LUNITS 4\r\n_GRIPSIZE 9\r\n")},
                      NoVariablesCase{"TabSeparated", "_LUNITS\t4\r\n_GRIPSIZE\t9\r\n"},
                      NoVariablesCase{"UnknownNames", "_NOSUCH 4\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Files, AByteOrderMarkAtTheStartIsSkipped) {
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("GRIPSIZE", "Integer"));
    // The mark stands directly before the first name. Were it kept, only that line would be lost
    // and GRIPSIZE would still be restored, so LUNITS = 4 is the value that proves the skip.
    work.Write("in.svf", "\xEF\xBB\xBF_LUNITS 4\r\n_GRIPSIZE 9\r\n");
    const Output output = RunHost("KORVEL\n" + Load("in.svf") + "dump\n" + Click(kOk) +
                                  "key Escape\nLUNITS\nGRIPSIZE\n");
    EXPECT_EQ(SummaryOf(output), "All variables were restored.");
    // The closing line comes with the restored LUNITS; a restore that changes only GRIPSIZE, as in
    // TheSummaryNamesTheLogAndCountsInWords, ends without it.
    EXPECT_EQ(output.plain,
              (Lines{"LUNITS = 4", "GRIPSIZE = 9", "Changes to Drawing1.dwg were not saved."}));
}

// Values that the dialog's precision cannot show exactly, set before each save.
const char* const kInexact = "(setvar \"LUPREC\" 2)\n"
                             "(setvar \"USERR1\" 3.141592653589793)\n"
                             "(setvar \"USERR2\" 2.5)\n"
                             "(setvar \"USERR3\" 0.1)\n"
                             "(setvar \"POLARANG\" 6.283185307179586)\n"
                             "(setvar \"SNAPUNIT\" '(0.1 3.141592653589793))\n";
// Overwrites each variable of kInexact except LUPREC, so that a later restore has something to
// bring back. LUPREC stays at 2, and the next save is written at the same precision.
const char* const kOther = "(setvar \"USERR1\" 1)\n(setvar \"USERR2\" 1)\n(setvar \"USERR3\" 1)\n"
                           "(setvar \"POLARANG\" 1)\n(setvar \"SNAPUNIT\" '(1 1))\n";

std::string Catalogue() {
    return Entry("LUNITS", "Integer") + Entry("LUPREC", "Integer") + Entry("USERR1", "Real") +
           Entry("USERR2", "Real") + Entry("USERR3", "Real") + Entry("POLARANG", "Real") +
           Entry("SNAPUNIT", "2D point");
}

TEST_F(Files, NumbersComeBackAsTheyWereSaved) {
    UseCatalogue(Catalogue());
    // kOther runs before the load and again before the script. Without it the values would still
    // be right, and a restore that did nothing would pass.
    const Output output =
        RunHost(std::string(kInexact) + SaveAll({"all.svf", "all.scr"}) + kOther + "KORVEL\n" +
                Load("all.svf") + "dump\n" + Click(kOk) + "key Escape\n" + SaveAll({"again.svf"}) +
                kOther + "SCRIPT all.scr\n" + SaveAll({"script.svf"}));
    // LUPREC 2 gives two decimals where they are enough: 2.5 becomes 2.50 and 0.1 becomes 0.10. Pi
    // would read back as 3.14, so it is written with all its digits.
    EXPECT_EQ(work.Read("all.svf"), "_LUNITS 2\r\n"
                                    "_LUPREC 2\r\n"
                                    "_USERR1 3.141592653589793\r\n"
                                    "_USERR2 2.50\r\n"
                                    "_USERR3 0.10\r\n"
                                    "_POLARANG 6.283185307179586\r\n"
                                    "_SNAPUNIT 0.10, 3.141592653589793\r\n");
    EXPECT_EQ(work.Read("all.scr"), "(setvar \"LUNITS\" 2)\r\n"
                                    "(setvar \"LUPREC\" 2)\r\n"
                                    "(setvar \"USERR1\" 3.141592653589793)\r\n"
                                    "(setvar \"USERR2\" 2.50)\r\n"
                                    "(setvar \"USERR3\" 0.10)\r\n"
                                    "(setvar \"POLARANG\" 6.283185307179586)\r\n"
                                    "(setvar \"SNAPUNIT\" '(0.10 3.141592653589793))\r\n");
    // The angle at its upper bound is taken back, and both ways give the same values again.
    EXPECT_EQ(SummaryOf(output), "All variables were restored.");
    EXPECT_EQ(work.Read("again.svf"), work.Read("all.svf"));
    EXPECT_EQ(work.Read("script.svf"), work.Read("all.svf"));
    EXPECT_EQ(
        output.plain,
        (Lines{dialogtest::Written(work / "all.svf"), dialogtest::Written(work / "all.scr"),
               dialogtest::Written(work / "again.svf"), dialogtest::Written(work / "script.svf"),
               "Changes to Drawing1.dwg were not saved."}));
}

TEST_F(Files, AUnitModeThatCannotShowANumberGivesItInDecimals) {
    UseCatalogue(Catalogue());
    // The second USERR2 line replaces the 2.5 from kInexact. Mode 4 writes feet and inches: 14.5
    // is 12 + 2.5, hence 1'-2-1/2". kOther leaves LUNITS alone, so the file is also read back in
    // mode 4.
    const Output output =
        RunHost(std::string(kInexact) + "(setvar \"LUNITS\" 4)\n(setvar \"USERR2\" 14.5)\n" +
                SaveAll({"arch.svf"}) + kOther + "KORVEL\n" + Load("arch.svf") + "dump\n" +
                Click(kOk) + "key Escape\n" + SaveAll({"again.svf"}));
    // No binary fraction of an inch equals 0.1, so it falls back to decimals, and there it stays
    // 0.1 rather than 0.10: the fallback does not pad to LUPREC.
    EXPECT_EQ(work.Read("arch.svf"), "_LUNITS 4\r\n"
                                     "_LUPREC 2\r\n"
                                     "_USERR1 3.141592653589793\r\n"
                                     "_USERR2 1'-2-1/2\"\r\n"
                                     "_USERR3 0.1\r\n"
                                     "_POLARANG 6.283185307179586\r\n"
                                     "_SNAPUNIT 0.1, 3.141592653589793\r\n");
    EXPECT_EQ(SummaryOf(output), "All variables were restored.");
    EXPECT_EQ(work.Read("again.svf"), work.Read("arch.svf"));
}

TEST_F(Files, TheSummaryNamesTheLogAndCountsInWords) {
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("GRIPSIZE", "Integer"));
    // LUNITS 9 is refused in both files, while GRIPSIZE 7 is accepted and 999 is not. That gives
    // one failure and then two, for the singular and the plural wording.
    work.Write("one.svf", "_LUNITS 9\r\n_GRIPSIZE 7\r\n");
    work.Write("two.svf", "_LUNITS 9\r\n_GRIPSIZE 999\r\n");
    const Output output =
        RunHost("KORVEL\n" + Load("one.svf") + "dump\n" + Click(kOk) + Load("two.svf") + "dump\n" +
                Click(kOk) + "key Escape\nGRIPSIZE\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    const std::string log = Path("Drawing1_korvel.log");
    EXPECT_EQ(output.dumps[0].Text(0xFFFF),
              "1 variable could not be restored; it is listed in " + log + ".");
    EXPECT_EQ(output.dumps[1].Text(0xFFFF),
              "2 variables could not be restored; they are listed in " + log + ".");
    // The log holds only the second restore's refusals. Had the restore appended to it, LUNITS
    // would stand in it twice.
    EXPECT_EQ(work.Read("Drawing1_korvel.log"),
              "LUNITS: the value was refused.\r\nGRIPSIZE: the value was refused.\r\n");
    // The refused 999 leaves the 7 from the first restore in place.
    EXPECT_EQ(output.plain, Lines{"GRIPSIZE = 7"});
}

TEST_F(Files, ALogThatCannotBeWrittenIsSaidInTheSummary) {
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("GRIPSIZE", "Integer"));
    // A directory under the log's name keeps a file of that name from being opened for writing.
    fs::create_directory(work / "Drawing1_korvel.log");
    work.Write("one.svf", "_LUNITS 9\r\n_GRIPSIZE 7\r\n");
    work.Write("two.svf", "_LUNITS 9\r\n_GRIPSIZE 999\r\n");
    const Output output = RunHost("KORVEL\n" + Load("one.svf") + "dump\n" + Click(kOk) +
                                  Load("two.svf") + "dump\n" + Click(kOk) + "key Escape\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    const std::string log = Path("Drawing1_korvel.log");
    EXPECT_EQ(output.dumps[0].Text(0xFFFF), "1 variable could not be restored, and the restore "
                                            "log " +
                                                log + " could not be written.");
    EXPECT_EQ(output.dumps[1].Text(0xFFFF), "2 variables could not be restored, and the "
                                            "restore log " +
                                                log + " could not be written.");
    const std::string cannot = "The file Drawing1_korvel.log cannot be written.";
    // The three lines match the refused values: one in the first restore and two in the second.
    EXPECT_EQ(output.plain, (Lines{cannot, cannot, cannot}));
    EXPECT_TRUE(fs::is_empty(work / "Drawing1_korvel.log"));
}

TEST_F(Files, ValuesLeftOutOfAFileAreNamed) {
    std::string catalogue = Entry("LUNITS", "Integer");
    for (int i = 1; i <= 5; ++i) {
        catalogue += Entry("USERS" + std::to_string(i), "String");
    }
    UseCatalogue(catalogue);
    // The script's string turns \n into a real line break. USERS5 is the character U+4E2D, given
    // as its three UTF-8 bytes.
    const std::string setup = "(setvar \"USERS1\" \"two\\nlines\")\n"
                              "(setvar \"USERS3\" \"a\\nb\")\n"
                              "(setvar \"USERS5\" \"\xE4\xB8\xAD\")\n";
    const Output output = RunHost(setup + SaveAll({"all.svf", "all.scr"}));
    // Each format loses different values. A save file has one line per variable and so cannot hold
    // a line break, but it can escape U+4E2D. A script can write the break as \n, but leaves the
    // character out.
    EXPECT_EQ(output.plain, (Lines{Path("all.svf") + " was written without the values of: "
                                                     "USERS1, USERS3.",
                                   Path("all.scr") + " was written without the values of: "
                                                     "USERS5."}));
    // An empty string still gets its line, with the blank after the name and nothing behind it.
    // ReadSaveLine accepts such a line only with the leading underscore.
    EXPECT_EQ(work.Read("all.svf"), "_LUNITS 2\r\n_USERS2 \r\n_USERS4 \r\n_USERS5 \\U+4E2D\r\n");
    EXPECT_EQ(work.Read("all.scr"), "(setvar \"LUNITS\" 2)\r\n"
                                    "(setvar \"USERS1\" \"two\\nlines\")\r\n"
                                    "(setvar \"USERS2\" \"\")\r\n"
                                    "(setvar \"USERS3\" \"a\\nb\")\r\n"
                                    "(setvar \"USERS4\" \"\")\r\n");
}

TEST_F(Files, ManyValuesLeftOutAreNamedAFewAndCounted) {
    std::string catalogue;
    // Of these eight names the message spells out five and counts the rest, 8 - 5 = 3.
    for (int i = 1; i <= 8; ++i) {
        catalogue += Entry("NOVALUE" + std::to_string(i), "Real");
    }
    UseCatalogue(catalogue + Entry("LUNITS", "Integer"));
    const Output output = RunHost(SaveAll({"all.svf"}));
    EXPECT_EQ(output.plain, Lines{Path("all.svf") + " was written without the values of: "
                                                    "NOVALUE1, NOVALUE2, NOVALUE3, NOVALUE4, "
                                                    "NOVALUE5 and 3 more."});
    EXPECT_EQ(work.Read("all.svf"), "_LUNITS 2\r\n");
}

TEST_F(Files, AValueTheHostCannotGiveIsACommentInAScriptAndLeftOutOfASaveFile) {
    UseCatalogue(Entry("LUNITS", "Integer") + Entry("NOPOINT", "2D point") +
                 Entry("NOREAL", "Real") + Entry("NOINT", "Integer") + Entry("NOTEXT", "String") +
                 Entry("GRIPSIZE", "Integer"));
    const Output output = RunHost(SaveAll({"all.svf", "all.scr"}) + "SCRIPT all.scr\n");
    EXPECT_EQ(work.Read("all.scr"), "(setvar \"LUNITS\" 2)\r\n"
                                    "; NOPOINT: no value\r\n"
                                    "; NOREAL: no value\r\n"
                                    "; NOINT: no value\r\n"
                                    "; NOTEXT: no value\r\n"
                                    "(setvar \"GRIPSIZE\" 5)\r\n");
    EXPECT_EQ(work.Read("all.svf"), "_LUNITS 2\r\n_GRIPSIZE 5\r\n");
    const std::string names = "NOPOINT, NOREAL, NOINT, NOTEXT.";
    // The script runs without a word.
    EXPECT_EQ(output.plain,
              (Lines{Path("all.svf") + " was written without the values of: " + names,
                     Path("all.scr") + " was written without the values of: " + names}));
}

TEST_F(Files, ACatalogueNameCannotWriteItsOwnScriptLine) {
    // The name is everything between the star and the first bar. Put unescaped into a setvar call,
    // its quote would close the string, 5) would complete the call and the semicolon would make
    // the rest a comment, so LUNITS would become 5.
    UseCatalogue("*LUNITS\" 5) ;|Integer|Drawing|\"2\"\n\n" + Entry("GRIPSIZE", "Integer"));
    const Output output = RunHost(SaveAll({"all.scr"}) + "SCRIPT all.scr\nLUNITS\n");
    const std::string script = work.Read("all.scr");
    EXPECT_EQ(script.find("(setvar \"LUNITS\" 5)"), std::string::npos) << script;
    // Calling back() on an empty vector is undefined, so the test has to stop here if the host
    // printed nothing.
    ASSERT_FALSE(output.plain.empty());
    EXPECT_EQ(output.plain.back(), "LUNITS = 2");
}

} // namespace
} // namespace varfilestest
