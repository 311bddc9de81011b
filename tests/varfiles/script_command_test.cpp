// SCRIPT in the host: each line run as if typed, each line that cannot run reported by its
// number, and a script that the writer made read back as it was written.
#include "browser_session.h"

#include "zorn/command_line.h"

namespace varfilestest {
namespace {

// Runs scripts through the host's SCRIPT command and checks what it prints and which values the
// variables then hold. RunScript writes the bytes into the test folder, clears printed and runs
// the file by its bare name, so the result holds the messages of that run alone. The tests go from
// lines that run silently, through lines that fail without stopping the script, to files that
// cannot be run. The last one sends a value through the browser's script writer and back into the
// host.
class Script : public BrowserSession {
protected:
    // Runs the bytes as script.scr; gives what the host printed.
    std::vector<std::wstring> RunScript(const std::string& bytes) {
        folder.Write("script.scr", bytes);
        printed.clear();
        zorn::ExecuteCommandLine(L"SCRIPT script.scr");
        return printed;
    }
};

TEST_F(Script, RunsEachFormOfLineThatTheWriterWrites) {
    // Line ends are mixed on purpose, CR LF and bare LF, and the last line has none and still
    // runs. Blanks before a call, a comment behind it and a variable's name in lower case are
    // accepted too.
    const std::vector<std::wstring> out =
        RunScript("(setvar \"LUNITS\" 3)\r\n"
                  "; a comment (setvar \"LUPREC\" 8)\r\n"
                  "\r\n"
                  "(setvar \"DIMSCALE\" 2.5000)\r\n"
                  "(setvar \"SNAPUNIT\" '(2.0000 3.5000))\r\n"
                  "(setvar \"UCSORG\" '(1.0000 -2.0000 3.0000))\r\n"
                  "(setvar \"PROJECTNAME\" \"C:\\\\a \\\"b\\\"\\n\\r\\tc\")\r\n"
                  "(setvar \"UCSAXISANG\" 0.22689280275926285)\r\n"
                  "; (setvar \"PUCSBASE\" \".\")\r\n"
                  "; read-only - DWGNAME \"Drawing1.dwg\"\r\n"
                  "  (SETVAR \"auprec\" 2) ; trailing comment\r\n"
                  "SETVAR LUPREC 2\n"
                  "USERS1 \"typed as a command\"");
    // Blank lines, comments and commented-out calls must pass without a message, just like the
    // calls that succeed.
    EXPECT_EQ(out, std::vector<std::wstring>{});
    EXPECT_EQ(Exact(L"LUNITS"), L"3");
    EXPECT_EQ(Exact(L"LUPREC"), L"2");
    EXPECT_EQ(Exact(L"AUPREC"), L"2");
    EXPECT_EQ(Exact(L"DIMSCALE"), L"2.5");
    EXPECT_EQ(Exact(L"SNAPUNIT"), L"2,3.5");
    EXPECT_EQ(Exact(L"UCSORG"), L"1,-2,3");
    EXPECT_EQ(Exact(L"PROJECTNAME"), L"\"C:\\\\a \\\"b\\\"\\n\\r\\tc\"");
    // All digits must survive, unlike a real written at a fixed precision.
    EXPECT_EQ(Exact(L"UCSAXISANG"), L"0.22689280275926285");
    EXPECT_EQ(Exact(L"USERS1"), L"\"typed as a command\"");
}

TEST_F(Script, ReportsEachLineThatCannotRunByItsNumberAndGoesOn) {
    const std::vector<std::wstring> out = RunScript("(setvar \"LUNITS\" 3)\n"
                                                    "NOSUCHCOMMAND\n"
                                                    "(setvar \"LUNITS\" 99)\n"
                                                    "(setvar \"NOSUCHVAR\" 1)\n"
                                                    "(setvar \"USERS1\" \"open)\n"
                                                    "(setq a 1)\n"
                                                    "(setvar \"USERS2\" \"caf\xe9\")\n"
                                                    "(setvar \"USERS3\" \"a" +
                                                    std::string(1, '\0') +
                                                    "b\")\n"
                                                    "SCRIPT script.scr\n"
                                                    "(setvar \"LUPREC\" 6)\n");
    EXPECT_EQ(out,
              (std::vector<std::wstring>{
                  L"Unknown command \"NOSUCHCOMMAND\". Type a command or a variable's name.",
                  L"script.scr, line 2: the line was not run.",
                  L"LUNITS cannot be set: the value is out of range.",
                  L"script.scr, line 3: the line was not run.",
                  L"Unknown variable \"NOSUCHVAR\".",
                  L"script.scr, line 4: the line was not run.",
                  L"Cannot read the line: a string has no closing double quote.",
                  L"script.scr, line 5: the line was not run.",
                  L"Only (setvar \"NAME\" value) can be run from the command line.",
                  L"script.scr, line 6: the line was not run.",
                  L"script.scr, line 8: the line is no text in code page 1252 and was not run.",
                  L"script.scr, line 9: a script cannot run another script.",
              }));
    EXPECT_EQ(Exact(L"LUNITS"), L"3");
    EXPECT_EQ(Exact(L"USERS2"), L"\"caf\\u00E9\"");
    EXPECT_EQ(Exact(L"USERS3"), L"\"\"");
    EXPECT_EQ(Exact(L"LUPREC"), L"6");
}

TEST_F(Script, SaysWhyAScriptCannotRun) {
    std::filesystem::create_directory(File("folder.scr"));
    folder.Write("with blank.scr", "(setvar \"LUNITS\" 5)\n");
    const struct {
        const wchar_t* line;
        std::wstring said;
    } cases[] = {
        {L"SCRIPT", L"Usage: SCRIPT FILE"},
        {L"SCRIPT missing.scr", L"Cannot run script missing.scr: No such file or directory."},
        {L"SCRIPT folder.scr", L"Cannot run script folder.scr: it is a folder."},
        {L"SCRIPT /dev/zero", L"Cannot run script /dev/zero: it is not a regular file."},
    };
    for (const auto& c : cases) {
        printed.clear();
        zorn::ExecuteCommandLine(c.line);
        EXPECT_EQ(printed, std::vector<std::wstring>{c.said}) << c.line;
    }
    printed.clear();
    // Without the quotes the blank would end the file name.
    zorn::ExecuteCommandLine(L"SCRIPT \"with blank.scr\"");
    EXPECT_EQ(printed, std::vector<std::wstring>{});
    EXPECT_EQ(Exact(L"LUNITS"), L"5");
}

// Text that someone typed into the drawing cannot end its string or add a line.
TEST_F(Script, AWrittenValueComesBackAsTextAndNothingElse) {
    // Unescaped, the value is x") and a line feed, then a complete setvar call, a line feed, and a
    // comment sign with a final backslash. Written as it stands, the quote would close the string
    // early and the backslash would swallow the closing quote.
    const std::wstring hostile = L"\"x\\\")\\n(setvar \\\"LUNITS\\\" 5)\\n; \\\\\"";
    SetExact(L"PROJECTNAME", hostile);
    WithBrowser(Entry("PROJECTNAME", "String"),
                [&](CKorvel& dialog) { dialog.WriteScriptFile(Wide(File("out.scr"))); });
    // Emptied first, so the text found afterwards can only have come from the script.
    SetExact(L"PROJECTNAME", L"\"\"");
    printed.clear();
    zorn::ExecuteCommandLine(L"SCRIPT out.scr");
    EXPECT_EQ(printed, std::vector<std::wstring>{});
    EXPECT_EQ(Exact(L"PROJECTNAME"), hostile);
    // Would be 5 if the call inside the text had run as a line.
    EXPECT_EQ(Exact(L"LUNITS"), L"2");
}

} // namespace
} // namespace varfilestest
