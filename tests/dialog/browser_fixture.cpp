/*
 * Drives zorn as a child process and turns what it prints into data that a test can check. A test
 * first puts a catalogue on the support path, then hands Run or RunFrom a script as standard
 * input. Both go through Sort, which expects exit code 0 and a quiet stderr, and SortOutput then
 * splits the lines into dumps, beeps, errors and plain text. ShowValues makes SETVAR lines for a
 * script and ShownValues reads their answers back from the plain text. The support and work
 * folders belong to the test object, so several runs of one test share them.
 */
#include "browser_fixture.h"

#include "korvel_test/run_zorn.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace dialogtest {
namespace {

// Every run must end normally and quietly: a sanitizer's report would land on stderr.
Output Sort(const korvel::test::ProcessResult& result) {
    // EXPECT and not ASSERT: the function has to return a value, so a bad exit is recorded and the
    // output still reaches the test.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(HostErrors(result.err), "");
    return SortOutput(result);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string NativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

void ExpectFileDialogMessage(const Dump& dump, const std::string& caption,
                             const std::string& text) {
#ifdef _WIN32
    (void)caption;
    (void)text;
    EXPECT_EQ(dump.Class(), "#32770");
    EXPECT_NE(dump.Text(0xFFFF), "");
    EXPECT_EQ(dump.Ids("Button"), std::vector<int>{kOk});
#else
    if (!caption.empty()) {
        EXPECT_EQ(dump.Caption(), caption);
    }
    EXPECT_EQ(dump.Text(0xFFFF), text);
#endif
}

std::string HostErrors(const std::string& err) {
#ifdef _WIN32
    // Wine's own notes (as "wine: Read access denied for device ..." when a file dialog
    // looks at a drive) come from the system, not from the host.
    std::string own;
    for (const std::string& line : korvel::test::Lines(err)) {
        if (!line.starts_with("wine: ")) {
            own += line + "\n";
        }
    }
    return own;
#else
    return err;
#endif
}

Output SortOutput(const korvel::test::ProcessResult& result) {
    Output output;
    output.exitCode = result.exitCode;
    output.err = result.err;
    output.lines = korvel::test::Lines(result.out);
    for (const std::string& line : output.lines) {
        // Only a line starting with "{" is tried as JSON; when ReadJsonLine gives nothing for it,
        // it counts as plain text.
        std::optional<nlohmann::json> json =
            line.starts_with("{") ? ReadJsonLine(line) : std::nullopt;
        if (!json) {
            output.plain.push_back(line);
        } else if (IsDump(*json)) {
            output.dumps.emplace_back(std::move(*json));
        } else if (EventName(*json) == "beep") {
            output.beeps.push_back(EventNumber(*json, "type"));
        } else {
            // A JSON line that is neither a dump nor a beep is kept here as raw text.
            output.errors.push_back(line);
        }
    }
    return output;
}

std::string Written(const std::filesystem::path& file) {
    return "The file " + file.string() + " was written.";
}

std::string Entry(const std::string& name, const std::string& type, const std::string& storage,
                  const std::string& value, const std::string& description) {
    // Entry("USERI1", "Integer") gives *USERI1|Integer|Drawing|"0" and then an empty description
    // line.
    return "*" + name + "|" + type + "|" + storage + "|\"" + value + "\"\n" + description + "\n";
}

void BrowserTest::SetUp() {
    // The skip returns from this function only: the SetUp of a derived class still goes on, but
    // GoogleTest does not run the test's body.
    if (!std::filesystem::exists(korvel::test::BinFolder() / korvel::test::LibraryFile("korvel"))) {
        GTEST_SKIP() << "korvel is not built";
    }
}

void BrowserTest::UseCatalogue(const std::string& content) {
    support.Write("korvel.dat", content);
}

void BrowserTest::UseShippedCatalogue() {
    UseCatalogue(ReadAll(korvel::test::SupportFolder() / "korvel.dat"));
}

void BrowserTest::UseHelpFile() {
    std::filesystem::copy_file(korvel::test::SupportFolder() / "vexa.chm", support / "vexa.chm",
                               std::filesystem::copy_options::overwrite_existing);
}

Output BrowserTest::Run(const std::string& script) {
    korvel::test::ZornRun run;
    run.args = {"--support-path", support.path().string()};
    run.input = script;
    run.workingFolder = work.path();
    return Sort(korvel::test::RunZorn(run));
}

Output BrowserTest::RunFrom(const std::filesystem::path& bin, const std::string& script,
                            const std::vector<std::pair<std::string, std::string>>& env) {
    korvel::test::ProcessRun run;
    run.env = env;
    run.program = bin / korvel::test::ProgramFile("zorn");
    run.args = {"--headless", "--support-path", support.path().string(), "--profile",
                (work / "profile").string()};
    run.input = script;
    run.workingFolder = work.path();
    return Sort(korvel::test::RunProcess(run));
}

std::vector<std::string> BrowserTest::ValuesAfter(const std::string& script,
                                                  const std::vector<std::string>& names) {
    // The SETVAR lines follow the script, so the script has to end with the browser closed and the
    // host back at its prompt.
    return ShownValues(Run(script + ShowValues(names)), names);
}

Dump LastDump(const Output& output) {
    EXPECT_FALSE(output.dumps.empty()) << "no dump in the output";
    // A Dump of null JSON lets the caller carry on after the failure; back() on an empty vector
    // would be undefined.
    return output.dumps.empty() ? Dump(nlohmann::json()) : output.dumps.back();
}

std::string ShowValues(const std::vector<std::string>& names) {
    std::string script;
    for (const std::string& name : names) {
        script += "SETVAR " + name + "\n";
    }
    return script;
}

std::vector<std::string> ShownValues(const Output& output, const std::vector<std::string>& names) {
    std::vector<std::string> values;
    for (const std::string& name : names) {
        std::string value = "(not shown)";
        for (const std::string& line : output.plain) {
            // The " = " is part of the match, so USERI1 does not pick up a line for USERI10. When
            // a name is shown more than once the last line counts. "USERI1 = 7" gives "7", the
            // text after 6 + 3 characters.
            if (line.starts_with(name + " = ")) {
                value = line.substr(name.size() + 3);
            }
        }
        values.push_back(value);
    }
    return values;
}

} // namespace dialogtest
