// The lines of a host script: split at line feeds (a carriage return before one is dropped)
// and read in the active code page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorn {

class ScriptLines {
public:
    explicit ScriptLines(std::string_view bytes) : bytes_(bytes) {}

    // The next line into `line`: its text, or nothing when its bytes are no text in the code
    // page (or hold a NUL, which no command or value can carry). False after the last line;
    // a line feed at the very end begins no line of its own.
    bool Next(std::optional<std::wstring>& line);
    // The number of the line that Next gave last, counted from 1.
    int Number() const { return number_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

} // namespace zorn
