// The automation protocol's lines (UTF-8 text, without the line end):
//   click ID | dblclick ID | rclick ID | key NAME | type TEXT | select ID [I ...] | menu CMD | dump
//   | resize WIDTH HEIGHT
// Key names: Tab, Enter, Escape, F1 ... F12, Up, Down, Left, Right, Home, End, PageUp,
// PageDown, Space, Backspace, Delete, Insert, Menu, or one character, each after any of
// the modifiers Shift+, Ctrl+ and Alt+ (names without regard to case).
#pragma once

#include "automation/automation_command.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

// The next line of the input without its line end (a CR before the LF too); none at the end.
std::optional<std::string> ReadAutomationLine(std::istream& input);
ParsedLine ParseAutomationLine(std::string_view line);
std::optional<InputEvent> ParseKeyName(std::string_view name);

} // namespace platform::ui
