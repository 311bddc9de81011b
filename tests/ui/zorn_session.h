// Runs `zorn --headless` with a script on its standard input and gives its output lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace uitest {

struct ZornRun {
    std::vector<std::string> lines;
    int status = -1;
};

// Loads the test module; `folder` becomes the current folder and holds the profile.
ZornRun RunZorn(const std::string& script, const std::filesystem::path& folder);
// The lines that contain `text`.
std::vector<std::string> LinesWith(const ZornRun& run, const std::string& text);
// How many lines are exactly `line`.
std::size_t Count(const ZornRun& run, const std::string& line);
// The rectangle of control `id` in a dump line, as "[l,t,r,b]"; empty when absent.
std::string RectOf(const std::string& dump, int id);

} // namespace uitest
