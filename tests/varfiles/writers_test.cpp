// The save-file and script writers in the browser, against the host's own variables.
#include "browser_session.h"

#include "catalogue/SysRcd.h"

#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace varfilestest {
namespace {

using Lines_ = std::vector<std::string>;

// The message that takes the place of Written when a writer had to leave variables out; names is
// their list, parted by commas, in list order.
std::wstring Incomplete(const std::filesystem::path& path, const std::wstring& names) {
    return WideText(path.string()) + L" was written without the values of: " + names + L".";
}

// Runs both writers on one browser and compares the files line by line with what the host holds. A
// test sets the host's variables, then WriteBoth opens a browser on a catalogue, lets the test
// adjust it and writes out.svf and out.scr, whose lines land in save and script. The same values
// are checked in both forms, because the save file is made for restoring in the browser and the
// script for the host's SCRIPT command. Messages gather in printed, in the order of the writes:
// save file first.
class Writers : public BrowserSession {
protected:
    // Writes both files from the browser as `prepare` leaves it, and reads their lines.
    void WriteBoth(const std::string& catalogue, const std::function<void(CKorvel&)>& prepare) {
        WithBrowser(catalogue, [&](CKorvel& dialog) {
            // Runs before either writer, so a selection, filter or precision set here applies to
            // both files.
            prepare(dialog);
            dialog.WriteSaveFile(Wide(File("out.svf")));
            dialog.WriteScriptFile(Wide(File("out.scr")));
        });
        save = Lines("out.svf");
        script = Lines("out.scr");
    }

    Lines_ save;
    Lines_ script;
};

// Every kind of value, with coordinates and reals in scientific units at two places.
TEST_F(Writers, WriteEachKindOfValueInItsForm) {
    SetExact(L"SNAPUNIT", L"10,2.5");
    SetExact(L"UCSORG", L"1,-2.5,0");
    SetExact(L"DIMSCALE", L"1.5");
    SetExact(L"LUNITS", L"1");
    SetExact(L"ORTHOMODE", L"1");
    SetExact(L"DRAGMODE", L"1");
    SetExact(L"UCSICON", L"2");
    SetExact(L"UCSAXISANG", L"0.22689280275926285"); // 13 degrees
    SetExact(L"PROJECTNAME", L"\"C:\\\\plans\\\\my \\\"big\\\" one\"");
    SetExact(L"USERS1", L"\"two\\nlines\"");
    SetExact(L"USERS2", L"\"\\\"quoted\\\"\"");
    // The order of the entries is the order of the expected lines and of the names in the
    // messages. UCSAXISANG is catalogued as an Integer although the host holds it as a real in
    // radians, and the last entries stand for variables without a value to write.
    const std::string catalogue =
        Entry("SNAPUNIT", "2D point") + Entry("UCSORG", "3D point") +
        Entry("UCSXDIR", "3D vector") + Entry("DIMSCALE", "Real") + Entry("LUNITS", "Integer") +
        Entry("ORTHOMODE", "Switch") + Entry("DRAGMODE", "Enum") + Entry("UCSICON", "Enum") +
        Entry("UCSAXISANG", "Integer") + Entry("DIMDSEP", "Single character") +
        Entry("PROJECTNAME", "String") + Entry("USERS1", "String") + Entry("USERS2", "String") +
        Entry("USERS3", "String") + Entry("UCSBASE", "String") + Entry("PUCSBASE", "String") +
        Entry("DWGNAME", "String", true) + Entry("NOSUCHVAR", "Integer") +
        Entry("NOSUCHTEXT", "String") + Entry("SNAPBASE", "Real");
    WriteBoth(catalogue, [](CKorvel& dialog) {
        // Set in the dialog, not in the host, to get two places. lunits is only checked: it must
        // already hold the 1 given to LUNITS above.
        dialog.luprec = 2;
        ASSERT_EQ(dialog.lunits, 1);
    });
    // Only the save file follows the scientific units: 10 becomes 1.00E+01 here and 10.00 in the
    // script. The angle is turned into whole degrees, 0.2269 radians giving 13. Quotes go around a
    // text with blanks or with quotes of its own, and inner quotes are not escaped. An empty text
    // keeps the blank after its name, without which a restore would find no value. The read-only
    // DWGNAME is left out without a message.
    EXPECT_EQ(save, (Lines_{
                        "_SNAPUNIT 1.00E+01, 2.50E+00", "_UCSORG 1.00E+00, -2.50E+00, 0.00E+00",
                        "_UCSXDIR 1.00E+00, 0.00E+00, 0.00E+00", "_DIMSCALE 1.50E+00", "_LUNITS 1",
                        "_ORTHOMODE 1", "_DRAGMODE On", "_UCSICON 2", "_UCSAXISANG 13",
                        "_DIMDSEP ,", "_PROJECTNAME \"C:\\plans\\my \"big\" one\"",
                        // A line feed cannot be in a line: that variable is left out.
                        "_USERS2 \"\"quoted\"\"", "_USERS3 ", "_UCSBASE World", "_PUCSBASE ",
                        // Nor can a value that the host does not give.
                    }));
    // The script has an escape for a line feed, so USERS1, missing from the save file, is written
    // here. Enums stay numbers and the angle stays in radians with all its digits. What cannot be
    // set becomes a comment: the empty PUCSBASE, the read-only DWGNAME and the variables without a
    // value.
    EXPECT_EQ(script, (Lines_{
                          "(setvar \"SNAPUNIT\" '(10.00 2.50))",
                          "(setvar \"UCSORG\" '(1.00 -2.50 0.00))",
                          "(setvar \"UCSXDIR\" '(1.00 0.00 0.00))",
                          "(setvar \"DIMSCALE\" 1.50)",
                          "(setvar \"LUNITS\" 1)",
                          "(setvar \"ORTHOMODE\" 1)",
                          "(setvar \"DRAGMODE\" 1)",
                          "(setvar \"UCSICON\" 2)",
                          "(setvar \"UCSAXISANG\" 0.22689280275926285)",
                          "(setvar \"DIMDSEP\" \",\")",
                          "(setvar \"PROJECTNAME\" \"C:\\\\plans\\\\my \\\"big\\\" one\")",
                          "(setvar \"USERS1\" \"two\\nlines\")",
                          "(setvar \"USERS2\" \"\\\"quoted\\\"\")",
                          "(setvar \"USERS3\" \"\")",
                          "(setvar \"UCSBASE\" \"World\")",
                          "; (setvar \"PUCSBASE\" \".\")",
                          "; read-only - DWGNAME \"Drawing1.dwg\"",
                          "; NOSUCHVAR: no value",
                          "; NOSUCHTEXT: no value",
                          "; SNAPBASE: no value",
                      }));
    // Each file names what it left out.
    EXPECT_EQ(printed, (std::vector<std::wstring>{
                           Incomplete(File("out.svf"), L"USERS1, NOSUCHVAR, NOSUCHTEXT, SNAPBASE"),
                           Incomplete(File("out.scr"), L"NOSUCHVAR, NOSUCHTEXT, SNAPBASE")}));
}

TEST_F(Writers, WriteTheWordsAndTheNumbersOfDragmodeAndUcsicon) {
    // DRAGMODE has a word for each of its three values, UCSICON only for 0 and 1; its 2 and 3 are
    // saved as plain numbers.
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        const char* saved;
    } cases[] = {
        {L"DRAGMODE", L"0", "Off"}, {L"DRAGMODE", L"1", "On"}, {L"DRAGMODE", L"2", "Auto"},
        {L"UCSICON", L"0", "Off"},  {L"UCSICON", L"1", "On"},  {L"UCSICON", L"2", "2"},
        {L"UCSICON", L"3", "3"},
    };
    for (const auto& c : cases) {
        SetExact(c.name, c.value);
        const std::string name(c.name, c.name + std::wcslen(c.name));
        WriteBoth(Entry(name, "Enum"), [](CKorvel&) {});
        EXPECT_EQ(save, Lines_{"_" + name + " " + c.saved}) << name << " " << c.saved;
        // The script takes the number where the save file takes the word. One character is enough,
        // as each value in the table is a single digit.
        EXPECT_EQ(script,
                  Lines_{"(setvar \"" + name + "\" " + std::string(c.value, c.value + 1) + ")"});
    }
}

// USERI1 USERI2 #USERI3 GRIPSIZE, by which items are selected and whether the list is filtered.
struct Choice {
    const char* what;
    const wchar_t* mask;
    // Positions in the list as the mask leaves it, not in the catalogue; their order here has no
    // effect on the files.
    std::vector<int> selected;
    Lines_ saved;
    Lines_ scripted;
};

// Names the case in GoogleTest's messages, which would otherwise show the struct as bytes.
void PrintTo(const Choice& c, std::ostream* out) {
    *out << c.what;
}

class EachChoice : public Writers, public ::testing::WithParamInterface<Choice> {};

TEST_P(EachChoice, TakesTheItemsTheChoiceMeans) {
    const Choice& c = GetParam();
    // Both files exist beforehand, so a writer that added to a file, or left it alone when nothing
    // is selected, would be caught.
    std::ofstream(File("out.svf")) << "old content\r\n";
    std::ofstream(File("out.scr")) << "old content\r\n";
    WriteBoth(Entry("USERI1", "Integer") + Entry("USERI2", "Integer") +
                  Entry("USERI3", "Integer", true) + Entry("GRIPSIZE", "Integer"),
              [&](CKorvel& dialog) {
                  // The filter comes before the selection, because the selected positions count
                  // within the filtered list.
                  dialog.SetDlgItemText(1193, c.mask);
                  Select(dialog, c.selected);
              });
    EXPECT_EQ(save, c.saved);
    EXPECT_EQ(script, c.scripted);
    // A read-only variable missing from the save file does not make it incomplete, so the plain
    // message is expected even with USERI3 chosen.
    EXPECT_EQ(printed, (std::vector<std::wstring>{Written("out.svf"), Written("out.scr")}));
}

// A single selected item stands for the whole shown list, while two or more stand for themselves.
// With {3, 0, 2} the items are GRIPSIZE, USERI1 and USERI3; they come out in list order, and the
// save file drops the read-only USERI3.
INSTANTIATE_TEST_SUITE_P(
    Selections, EachChoice,
    ::testing::Values(
        Choice{"NoneGivesAnEmptyFile", L"", {}, {}, {}},
        Choice{"OneGivesTheWholeList",
               L"",
               {2},
               {"_USERI1 0", "_USERI2 0", "_GRIPSIZE 5"},
               {"(setvar \"USERI1\" 0)", "(setvar \"USERI2\" 0)", "; read-only - USERI3 0",
                "(setvar \"GRIPSIZE\" 5)"}},
        Choice{"OneGivesTheWholeFilteredList",
               L"USERI*",
               {1},
               {"_USERI1 0", "_USERI2 0"},
               {"(setvar \"USERI1\" 0)", "(setvar \"USERI2\" 0)", "; read-only - USERI3 0"}},
        Choice{"SeveralGiveThoseInListOrder",
               L"",
               {3, 0, 2},
               {"_USERI1 0", "_GRIPSIZE 5"},
               {"(setvar \"USERI1\" 0)", "; read-only - USERI3 0", "(setvar \"GRIPSIZE\" 5)"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Writers, LeaveNoFileAndSaySoWhenTheFolderIsMissing) {
    WithBrowser(Entry("LUNITS", "Integer"), [&](CKorvel& dialog) {
        dialog.WriteSaveFile(Wide(File("missing/out.svf")));
        dialog.WriteScriptFile(Wide(File("missing/out.scr")));
    });
    // The writers must not create the folder on their way to the file.
    EXPECT_FALSE(std::filesystem::exists(File("missing")));
    const std::wstring folderPath = Wide(File("missing")).str();
    EXPECT_EQ(printed, (std::vector<std::wstring>{
                           L"The file " + folderPath + L"/out.svf cannot be written.",
                           L"The file " + folderPath + L"/out.scr cannot be written.",
                       }));
}

// A device is no file to replace: nothing is written into it, and it stays.
TEST_F(Writers, RefuseADevice) {
    const std::filesystem::path device = File("full");
    // Making a device node needs privileges that a test run may lack, hence the skip.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device can be made here";
    }
    WithBrowser(Entry("LUNITS", "Integer"), [&](CKorvel& dialog) {
        dialog.WriteSaveFile(Wide(device));
        dialog.WriteScriptFile(Wide(device));
    });
    const std::wstring refused = L"The file " + WideText(device.string()) + L" cannot be written.";
    // One refusal from each writer, since both were given the same path.
    EXPECT_EQ(printed, (std::vector<std::wstring>{refused, refused}));
    // A writer that put a new file in the device's place would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

// On code page 1252, which lacks these characters.
TEST_F(Writers, EscapeWhatTheCodePageLacksInTheSaveFileAndLeaveItOutOfTheScript) {
    // The first two characters are outside code page 1252, while the accented letter below is byte
    // E9 in it, so only PROJECTNAME needs special treatment.
    SetExact(L"PROJECTNAME", L"\"\\u4e2d\\u6587 plan\"");
    SetExact(L"USERS1", L"\"caf\\u00e9\"");
    WriteBoth(Entry("PROJECTNAME", "String") + Entry("USERS1", "String") +
                  Entry("LUNITS", "Integer"),
              [](CKorvel&) {});
    // The escaped form is one that a restore reads back, so nothing is lost and the file counts as
    // complete. Quotes surround only the text with a blank in it.
    EXPECT_EQ(Read("out.svf"),
              "_PROJECTNAME \"\\U+4E2D\\U+6587 plan\"\r\n_USERS1 caf\xe9\r\n_LUNITS 2\r\n");
    // The whole variable is left out, not just the characters, and the message names it.
    EXPECT_EQ(Read("out.scr"), "(setvar \"USERS1\" \"caf\xe9\")\r\n(setvar \"LUNITS\" 2)\r\n");
    EXPECT_EQ(printed, (std::vector<std::wstring>{Written("out.svf"),
                                                  Incomplete(File("out.scr"), L"PROJECTNAME")}));
}

TEST_F(Writers, WriteALongTextWhole) {
    // Long enough to show a fixed buffer or a wrapped line, either of which would break the
    // one-line comparison.
    const std::wstring text(5000, L'x');
    SetExact(L"PROJECTNAME", L"\"" + text + L"\"");
    WriteBoth(Entry("PROJECTNAME", "String"), [](CKorvel&) {});
    const std::string narrow(text.begin(), text.end());
    EXPECT_EQ(save, Lines_{"_PROJECTNAME " + narrow});
    EXPECT_EQ(script, Lines_{"(setvar \"PROJECTNAME\" \"" + narrow + "\")"});
}

TEST_F(Writers, GiveAnEmptyValueForATypeOutsideTheTable) {
    WriteBoth(Entry("LUNITS", "Integer"), [](CKorvel& dialog) {
        // Changed in the loaded record, after the catalogue has been read. LUNITS is the only
        // entry, so it is the head of the list.
        static_cast<CSysRcd*>(dialog.records.GetHead())->typeIndex = 12;
    });
    // The line is still written, with its name and the blank but nothing behind it, although the
    // host has a value for LUNITS.
    EXPECT_EQ(save, Lines_{"_LUNITS "});
    EXPECT_EQ(script, Lines_{"(setvar \"LUNITS\" )"});
}

} // namespace
} // namespace varfilestest
