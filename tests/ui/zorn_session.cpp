/*
 * Runs the host once per call with a script as its input and turns what it printed into lines for
 * the tests to search. RunUiTest collects both output streams and the exit code; the other
 * functions read that result. RectOf takes one such line and parses it as a JSON dump.
 */
#include "zorn_session.h"

#include "korvel_test/dump.h"
#include "korvel_test/run_zorn.h"

namespace uitest {

HostOutput RunUiTest(const std::string& script, const std::filesystem::path& folder) {
    korvel::test::ZornRun run;
    run.args = {"--profile", (folder / "profile.ini").string(), "--load", UI_TEST_MODULE};
    run.input = script;
    run.workingFolder = folder;
    const korvel::test::ProcessResult result = korvel::test::RunZorn(run);
    HostOutput output;
    output.lines = korvel::test::Lines(result.out);
    // Error lines follow all of the output lines, so their order relative to each other in time is
    // lost.
    for (std::string& line : korvel::test::Lines(result.err)) {
        output.lines.push_back(std::move(line));
    }
    output.status = result.exitCode;
    return output;
}

std::vector<std::string> LinesWith(const HostOutput& run, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::size_t Count(const HostOutput& run, const std::string& line) {
    std::size_t count = 0;
    for (const std::string& l : run.lines) {
        count += l == line ? 1 : 0;
    }
    return count;
}

std::string RectOf(const std::string& dump, int id) {
    const std::optional<nlohmann::json> json = korvel::test::ReadJsonLine(dump);
    // A line that is not JSON and a dump without the control both give an empty text.
    if (!json || !korvel::test::Dump(*json).Has(id)) {
        return "";
    }
    std::string text;
    for (const int side : korvel::test::Dump(*json).Rect(id)) {
        // An empty text marks the first side: sides 1, 2, 3, 4 give "[1,2,3,4]".
        text += (text.empty() ? "[" : ",") + std::to_string(side);
    }
    return text + "]";
}

} // namespace uitest
