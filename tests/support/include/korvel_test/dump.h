// One `dump` line of the automation protocol: the topmost window and its controls.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace korvel::test {

// The line as JSON; nothing when it is not one JSON value.
std::optional<nlohmann::json> ReadJsonLine(const std::string& line);
// Whether the JSON of a line is a dump: an object with a window.
bool IsDump(const nlohmann::json& line);
// An event line's name ("beep") and one of its numbers; empty and 0 where the line lacks them.
std::string EventName(const nlohmann::json& line);
int EventNumber(const nlohmann::json& line, const char* key);

// Each accessor gives a default (false, 0, empty) where the dump lacks what it asks for.
class Dump {
public:
    explicit Dump(nlohmann::json value) : value_(std::move(value)) {}

    std::string Caption() const;
    std::string Class() const;
    int Focus() const;
    bool Has(int id) const { return Control(id) != nullptr; }
    std::string Text(int id) const;
    bool Enabled(int id) const;
    bool Visible(int id) const;
    // A list box's item texts, and the indexes of its selected items.
    std::vector<std::string> Items(int id) const;
    std::vector<int> Selected(int id) const;
    int Caret(int id) const;
    int Top(int id) const;
    // The control's rectangle: left, top, right, bottom.
    std::vector<int> Rect(int id) const;
    // The ids of the controls of one class ("Button", ...), in the window's order.
    std::vector<int> Ids(const std::string& controlClass) const;
    std::vector<int> WindowRect() const;
    // A pop-up menu's command ids, in its order (separators left out).
    std::vector<int> MenuCommands() const;

private:
    // The control's object in the dump; null when the dump has none with that id.
    const nlohmann::json* Control(int id) const;

    nlohmann::json value_;
};

} // namespace korvel::test
