// Any bytes as a host script: each line is read in the code page and run as SCRIPT runs it,
// setvar calls, comments and variables' names among them. Other commands are left out, so
// that no input can open, save or quit. A line that runs must have been readable.
#include "command_words.h"
#include "script_lines.h"
#include "setvar_call.h"
#include "variable_commands.h"
#include "zorn/command_line.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Comments, setvar calls, SETVAR and a variable's name: what a script of variables holds.
bool IsVariableLine(const std::wstring& line) {
    const std::wstring_view text = zorn::Trim(line);
    if (text.empty() || text.front() == L';' || text.front() == L'(') {
        return true;
    }
    std::wstring_view word = zorn::SplitCommand(text).command;
    if (word.size() > 1 && word.front() == L'_') {
        word.remove_prefix(1);
    }
    return zorn::SameName(word, L"SETVAR") || zorn::IsVariableName(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zorn::SetOutputSink([](const std::wstring&) {});
        return true;
    }();
    (void)quiet;
    zorn::ScriptLines lines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::optional<std::wstring> line;
    int count = 0;
    while (lines.Next(line)) {
        if (lines.Number() != ++count) {
            std::abort();
        }
        if (!line || !IsVariableLine(*line)) {
            continue;
        }
        const bool ran = zorn::RunScriptLine(*line);
        const std::wstring_view text = zorn::Trim(*line);
        if (ran && !text.empty() && text.front() == L'(' &&
            !std::holds_alternative<zorn::SetvarCall>(zorn::ParseSetvarCall(text))) {
            std::abort();
        }
    }
    return 0;
}
