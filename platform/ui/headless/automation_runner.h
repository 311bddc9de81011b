// Carries out one automation command on the topmost window: as input events (clicks,
// keys, typing), as a direct action of the user (selecting list items, choosing a menu
// command), or as a dump.
#pragma once

#include "automation/automation_command.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

struct AutomationResult {
    std::vector<InputEvent> events;
    std::optional<std::string> output; // a line to print
    std::optional<std::string> error;  // why nothing was done
};

AutomationResult RunAutomation(const AutomationCommand& command);

} // namespace platform::ui
