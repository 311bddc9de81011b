// One line of the automation protocol, parsed.
#pragma once

#include "platform/display.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

struct AutomationCommand {
    enum class Kind { Click, DoubleClick, RightClick, Key, Type, Select, Menu, Dump, Resize };
    Kind kind = Kind::Dump;
    int id = 0; // Click, DoubleClick, RightClick, Select: the control; Menu: the command
    std::vector<int> indexes;  // Select
    InputEvent key;            // Key
    std::u32string text;       // Type: whole characters
    int width = 0, height = 0; // Resize
};

struct ParsedLine {
    std::optional<AutomationCommand> command;
    std::string error; // when there is no command: why, for the error line
};

} // namespace platform::ui
