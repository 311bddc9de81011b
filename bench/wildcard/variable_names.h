// Generated names that look like a CAD host's system variables, the same every run.
#pragma once

#include <string>
#include <vector>

struct VariableNames {
    std::vector<std::wstring> wide;
    std::vector<std::string> narrow; // the same names, for fnmatch
};

VariableNames GenerateVariableNames(std::size_t count);
