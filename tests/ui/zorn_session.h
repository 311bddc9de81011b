// The test module's dialog run in `zorn --headless` with a script on its standard input:
// the host's output as lines, and what the tests look for in them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace uitest {

struct HostOutput {
    // Standard output's lines, then standard error's.
    std::vector<std::string> lines;
    int status = -1;
};

// Loads the test module; `folder` becomes the current folder and holds the profile.
HostOutput RunUiTest(const std::string& script, const std::filesystem::path& folder);
// The lines that contain `text`.
std::vector<std::string> LinesWith(const HostOutput& run, const std::string& text);
// How many lines are exactly `line`.
std::size_t Count(const HostOutput& run, const std::string& line);
// The rectangle of control `id` in a dump line, as "[l,t,r,b]"; empty when absent.
std::string RectOf(const std::string& dump, int id);

} // namespace uitest
