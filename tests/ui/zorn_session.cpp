#include "zorn_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sys/wait.h>

namespace uitest {

ZornRun RunZorn(const std::string& script, const std::filesystem::path& folder) {
    const char* bin = std::getenv("KORVEL_BIN");
    const std::filesystem::path input = folder / "input.txt";
    std::ofstream(input) << script;
    const std::string command = "cd '" + folder.string() + "' && '" + std::string(bin ? bin : ".") +
                                "/zorn' --headless --profile '" +
                                (folder / "profile.ini").string() + "' --load '" + UI_TEST_MODULE +
                                "' < '" + input.string() + "' 2>&1";
    ZornRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            run.lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) {
        run.lines.push_back(line);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> LinesWith(const ZornRun& run, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::size_t Count(const ZornRun& run, const std::string& line) {
    std::size_t count = 0;
    for (const std::string& l : run.lines) {
        count += l == line ? 1 : 0;
    }
    return count;
}

std::string RectOf(const std::string& dump, int id) {
    const std::regex pattern("\\{\"id\":" + std::to_string(id) +
                             ",[^{}]*?\"rect\":(\\[[-0-9]+,[-0-9]+,[-0-9]+,[-0-9]+\\])");
    std::smatch match;
    return std::regex_search(dump, match, pattern) ? match[1].str() : "";
}

} // namespace uitest
