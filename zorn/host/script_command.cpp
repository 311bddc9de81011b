/*
 * Runs a script file line by line through the same path as commands, with one record of the
 * running script shared by all calls. RunScript checks the argument, refuses nesting and reads the
 * whole file before RunLines starts, so a file that cannot be read runs nothing.
 */
#include "script_command.h"

#include "atomic_file.h"
#include "command_words.h"
#include "path_text.h"
#include "script_lines.h"
#include "zorn/command_line.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/session.h"

#include "win/codepage.h"

#include <optional>

namespace zorn {
namespace {

// Scripts are text; anything larger is no script.
constexpr std::size_t kSizeLimit = std::size_t{1} << 30;

struct RunningScript {
    std::wstring file;
    int line = 0;
};

std::optional<RunningScript>& Running() {
    static std::optional<RunningScript> running;
    return running;
}

// Marks the script as running for as long as it runs.
class RunScope {
public:
    explicit RunScope(const std::wstring& file) { Running() = RunningScript{file, 0}; }
    // Runs on exceptions too; a record left behind would make later scripts look nested.
    ~RunScope() { Running().reset(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

void RunLines(const std::wstring& file, const std::string& bytes) {
    RunScope scope(file);
    ScriptLines lines(bytes);
    std::optional<std::wstring> line;
    // Quit is tested before the next line is fetched, so nothing after the quitting line runs.
    while (!QuitRequested() && lines.Next(line)) {
        // Stored before the line runs, so a nested SCRIPT can name the line that holds it.
        Running()->line = lines.Number();
        // An empty optional is a line whose bytes could not be decoded; the message names the
        // active code page.
        if (!line) {
            PrintHostText(text::kScriptLineNotText, file, lines.Number(), GetACP());
        } else if (!RunScriptLine(*line)) {
            PrintHostText(text::kScriptLineNotRun, file, lines.Number());
        }
    }
}

} // namespace

void RunScript(const std::wstring& arguments) {
    const auto file = ReadRequiredArgument(arguments, text::kScriptUsage);
    if (!file) {
        return;
    }
    if (const auto& running = Running()) {
        PrintHostText(text::kScriptNested, running->file, running->line);
        return;
    }
    const FileRead read = ReadSmallFile(ToPath(*file), kSizeLimit);
    if (!read.bytes) {
        PrintHostText(text::kScriptCannotRead, *file, read.reason);
        return;
    }
    RunLines(*file, *read.bytes);
}

} // namespace zorn
