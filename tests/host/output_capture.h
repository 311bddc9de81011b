// Collects what the host prints on its command line while the object lives.
#pragma once

#include "zorn/command_line.h"

#include <string>
#include <utility>
#include <vector>

class OutputCapture {
public:
    OutputCapture() {
        zorn::SetOutputSink([this](const std::wstring& line) { lines.push_back(line); });
    }
    ~OutputCapture() { zorn::SetOutputSink(nullptr); }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    std::vector<std::wstring> Take() { return std::exchange(lines, {}); }

    std::vector<std::wstring> lines;
};
