#include "line_loop.h"

#include "platform/utf8.h"
#include "zorn/command_line.h"

#include <cstdio>
#include <string>

namespace zorn::app {

void RunLineLoop(std::istream& input) {
    std::string line;
    while (true) {
        const std::string prompt = platform::WideToUtf8(CurrentPrompt());
        std::fwrite(prompt.data(), 1, prompt.size(), stdout);
        std::fflush(stdout);
        if (!std::getline(input, line)) {
            std::fputc('\n', stdout);
            return;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!ExecuteCommandLine(platform::Utf8ToWide(line))) {
            return;
        }
    }
}

} // namespace zorn::app
