/*
 * Runs the host with given arguments and input and compares what it prints, line by line, with the
 * exact text expected. Command tests build their run with Input, which loads the hello module, and
 * mostly read the output through RunLines. Tests that need the exit code, the error stream or the
 * terminal's prompt call RunZorn themselves.
 */
#include "e2e_support.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using korvel::test::RunZorn;
using korvel::test::ZornRun;

// The hello module prints "hello: unload" when the host ends, so a run made here has that line
// after the answers to its commands.
ZornRun Input(const std::string& input) {
    ZornRun run;
    run.args = {"--load", TestModule("hello")};
    run.input = input;
    return run;
}

TEST(CommandLine, HeadlessPrintsOnlyWhatTheHostSays) {
    // The carriage return, the empty line and the line after ";" give no output. HELLOMOD after
    // QUIT is not run, so the greeting comes once.
    const auto lines = RunLines(Input("HELLOMOD\r\n\n; note\nLUNITS\nNOPE\nQUIT\nHELLOMOD\n"));
    EXPECT_EQ(lines, (Lines{"hello: hello from the test module", "LUNITS = 2", Unknown("NOPE"),
                            "hello: unload"}));
}

TEST(CommandLine, TheTerminalShowsThePrompt) {
    ZornRun run = Input("LUNITS\n");
    run.headless = false;
    const auto result = RunZorn(run);
    EXPECT_EQ(result.exitCode, 0);
    // The input is not echoed, so an answer follows the prompt on the same line. The second prompt
    // meets the end of the input, and the unload message must still start on a line of its own.
    EXPECT_EQ(korvel::test::Lines(result.out),
              (Lines{"Command: LUNITS = 2", "Command: ", "hello: unload"}));
    EXPECT_EQ(result.out.back(), '\n');
}

TEST(CommandLine, TextTravelsAsUtf8) {
    // The last character of the first value, U+1F600, needs two units where wchar_t has 16 bits.
    // The bytes ff and fe cannot occur in UTF-8, and each becomes its own U+FFFD (ef bf bd).
    const auto lines =
        RunLines(Input("SETVAR PROJECTNAME \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\nPROJECTNAME\n"
                       "SETVAR PROJECTNAME bad\xff\xfe\nPROJECTNAME\n"));
    ASSERT_EQ(lines.size(), 3u + 1); // and the module's unload
    EXPECT_EQ(lines[0], "PROJECTNAME = \"\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\"");
    EXPECT_EQ(lines[1], "PROJECTNAME = \"bad\xef\xbf\xbd\xef\xbf\xbd\"");
}

TEST(CommandLine, RefusedValuesGiveTheHostsReason) {
    // SETVAR turns typed text into the variable's type, but the quoted "4" of the Lisp form is
    // already a string and is refused, although 4 itself is a valid LUNITS.
    const auto lines = RunLines(Input("SETVAR DWGNAME x\nSETVAR SPLINESEGS 0\nSETVAR LUNITS 6\n"
                                      "(setvar \"LUNITS\" \"4\")\n"));
    EXPECT_EQ(lines,
              (Lines{"DWGNAME cannot be set: it is read-only.", "SPLINESEGS cannot be set to zero.",
                     "LUNITS cannot be set: the value is out of range.",
                     "LUNITS cannot be set: the value is of the wrong type.", "hello: unload"}));
}

TEST(Arguments, WrongArgumentsEndTheHostAtOnce) {
    // 99999999999 is all digits but larger than 32 bits can hold (4294967295), so the parser must
    // tell an overflow from text such as abc.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "Unknown option --bogus."},
        {{"--profile"}, "Option --profile needs a value."},
        {{"--codepage", "abc"}, "Code page abc is not a number."},
        {{"--codepage", "99999999999"},
         "Code page 99999999999 is out of range: no code page has so large a number."},
        {{"a.dwg", "b.dwg"}, "Only one drawing can be opened: b.dwg is one too many."},
    };
    for (const auto& c : cases) {
        ZornRun run;
        run.args = c.args;
        const auto result = RunZorn(run);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        const auto errors = korvel::test::Lines(result.err);
        ASSERT_EQ(errors.size(), 2u) << result.err;
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(errors[1].rfind("Usage: zorn ", 0), 0u);
    }
}

TEST(Arguments, TheCodePageIsTheHostsAndNewDrawingsOne) {
#ifdef _WIN32
    // A Windows program cannot choose its ANSI code page: the host takes the system's only.
    const std::string codePage = std::to_string(GetACP());
    // The second entry must differ from the system's own code page, or it would be accepted: on a
    // system that uses 932 it is 1252, elsewhere 932.
    const std::vector<std::string> unavailable = {"777", GetACP() == 932 ? "1252" : "932"};
#else
    const std::string codePage = "932";
    const std::vector<std::string> unavailable = {"777"};
#endif
    ZornRun run;
    // noentry is refused at load, so it puts one line ahead of the two answers and adds no unload
    // line after them.
    run.args = {"--codepage", codePage, "--load", TestModule("noentry")};
    run.input = "SYSCODEPAGE\nDWGCODEPAGE\n";
    const auto lines = RunLines(run);
    ASSERT_EQ(lines.size(), 1u + 2); // after the refused module
    EXPECT_EQ(lines[1], "SYSCODEPAGE = \"ANSI_" + codePage + "\"");
    EXPECT_EQ(lines[2], "DWGCODEPAGE = \"ANSI_" + codePage + "\"");
    // This refusal also exits with 2, but unlike a malformed argument it prints no usage line
    // after its message.
    for (const std::string& other : unavailable) {
        run.args = {"--codepage", other};
        const auto refused = RunZorn(run);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(korvel::test::Lines(refused.err),
                  Lines{"Code page " + other + " is not available."});
    }
}

TEST(Arguments, HelpShowsTheUsage) {
    ZornRun run;
    run.args = {"--help"};
    const auto result = RunZorn(run);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Usage: zorn [DRAWING] [--headless]", 0), 0u);
}

// Every word of the usage line that names an option or an argument has a line of its own
// that begins with it, and the defaults shown are the ones this run would use.
TEST(Arguments, HelpExplainsEveryOptionInALine) {
    ZornRun run;
    run.args = {"--help"};
    run.env = {{"ZORN_PROFILE", "/somewhere/my profile"}};
    const auto result = RunZorn(run);
    ASSERT_EQ(result.exitCode, 0);
    const auto lines = korvel::test::Lines(result.out);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> words;
    // Takes the text from each bracket to the next blank or closing bracket. In "Usage: zorn
    // [DRAWING]" the bracket is at 12 and its end at 20, so 7 characters from 13 give DRAWING.
    for (std::size_t at = 0; (at = lines[0].find('[', at)) != std::string::npos; ++at) {
        words.push_back(lines[0].substr(at + 1, lines[0].find_first_of(" ]", at) - at - 1));
    }
    words.push_back("--help");
    words.push_back("--");
    // Two words were added by hand, so at least six must have been found in the usage line;
    // otherwise the loop below would check too little.
    ASSERT_GE(words.size(), 8u) << lines[0];
    for (const std::string& word : words) {
        const auto explained = std::count_if(lines.begin() + 1, lines.end(), [&](const auto& l) {
            // "  -h, --help   ..." names -h and --help; "  --load MODULE   ..." names --load.
            std::string names = l.rfind("  ", 0) == 0 ? l.substr(2, l.find("  ", 2) - 2) : "";
            // For "-h, --help" `at` is 0 and then 4. Whole names are compared, so "--" does not
            // match "--load".
            for (std::size_t at = 0; at <= names.size(); at = names.find(", ", at) + 2) {
                if (names.compare(at, names.find_first_of(" ,", at) - at, word) == 0) {
                    return true;
                }
                // Without this break, npos + 2 would wrap round to 1 and the search would start
                // again inside the first name.
                if (names.find(", ", at) == std::string::npos) {
                    break;
                }
            }
            return false;
        });
        EXPECT_EQ(explained, 1) << word << "\n" << result.out;
    }
    EXPECT_NE(result.out.find("(default: /somewhere/my profile)"), std::string::npos);
    EXPECT_NE(result.out.find(
                  "(default: " + korvel::test::SupportFolder().lexically_normal().string() + ")"),
              std::string::npos);
    EXPECT_NE(result.out.find("(default: 1252)"), std::string::npos);
}

TEST(CommandLine, HelpListsEveryCommandALineEach) {
    const auto lines = RunLines(Input("HELP\n"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Commands, in any case:");
    EXPECT_EQ(lines.back(), "hello: unload");
    const std::vector<std::string> listed(lines.begin() + 1, lines.end() - 1);
    for (const std::string command :
         {"SETVAR", "OPEN", "SAVE", "SCRIPT", "MODULES", "UNLOAD", "HELP or ?", "QUIT or EXIT",
          "HALLO", "HELLOTHROW", "(setvar"}) {
        // The blank after the name keeps a longer name with the same beginning from being counted.
        const auto found = std::count_if(listed.begin(), listed.end(), [&](const auto& l) {
            return l.rfind("  " + command + " ", 0) == 0;
        });
        EXPECT_EQ(found, 1) << command;
    }
    for (const std::string& line : listed) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_NE(std::find(listed.begin(), listed.end(),
                        "  HALLO                   a command of the module test_module_hello"),
              listed.end());
    // "?" is the same command, and neither is a module's to take.
    EXPECT_EQ(RunLines(Input("?\n")), lines);
    EXPECT_EQ(RunLines(Input("help\n")), lines);
}

} // namespace
