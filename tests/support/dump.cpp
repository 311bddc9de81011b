/*
 * Reads values out of one parsed JSON line without failing on a missing or wrongly typed part.
 * Lookups are chained through Member, which gives a JSON null where there is nothing to find, and
 * the converters at the end of the chain turn that null into their default. The references passed
 * along point into the dump's own value or to static empty objects, so nothing is copied until the
 * final conversion.
 */
#include "korvel_test/dump.h"

namespace korvel::test {
namespace {

using nlohmann::json;

const json& Member(const json& value, const char* key) {
    // Static because a reference to it is returned; a local null would be gone before the caller
    // used it.
    static const json none;
    if (!value.is_object()) {
        return none;
    }
    const auto found = value.find(key);
    return found != value.end() ? *found : none;
}

// Takes the result of Control directly, so that an unknown control id ends in a default like a
// missing key does.
const json& Member(const json* value, const char* key) {
    static const json none;
    return value != nullptr ? Member(*value, key) : none;
}

std::string String(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

int Int(const json& value) {
    // Going through double accepts whole and fractional numbers alike; the cast cuts the fraction
    // off, so 12.7 gives 12.
    return value.is_number() ? static_cast<int>(value.get<double>()) : 0;
}

bool Bool(const json& value) {
    return value.is_boolean() && value.get<bool>();
}

const json::array_t& Array(const json& value) {
    static const json::array_t none;
    return value.is_array() ? value.get_ref<const json::array_t&>() : none;
}

std::vector<int> Numbers(const json& array) {
    std::vector<int> numbers;
    for (const json& n : Array(array)) {
        // An element that is not a number becomes 0 instead of being dropped, so the others keep
        // their places: [1, "x", 3] gives 1, 0, 3.
        numbers.push_back(Int(n));
    }
    return numbers;
}

} // namespace

std::optional<json> ReadJsonLine(const std::string& line) {
    // The last argument turns exceptions off: bad input gives a discarded value, which is tested
    // next.
    json value = json::parse(line, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

bool IsDump(const json& line) {
    return !Member(line, "window").is_null();
}

std::string EventName(const json& line) {
    return String(Member(line, "event"));
}

int EventNumber(const json& line, const char* key) {
    return Int(Member(line, key));
}

const json* Dump::Control(int id) const {
    for (const json& control : Array(Member(value_, "controls"))) {
        if (Int(Member(control, "id")) == id) {
            // Points into value_, so it is valid only as long as this Dump is. The first control
            // with the id wins.
            return &control;
        }
    }
    return nullptr;
}

std::string Dump::Caption() const {
    return String(Member(Member(value_, "window"), "caption"));
}

std::string Dump::Class() const {
    return String(Member(Member(value_, "window"), "class"));
}

int Dump::Focus() const {
    return Int(Member(value_, "focus"));
}

std::string Dump::Text(int id) const {
    return String(Member(Control(id), "text"));
}

bool Dump::Enabled(int id) const {
    return Bool(Member(Control(id), "enabled"));
}

bool Dump::Visible(int id) const {
    return Bool(Member(Control(id), "visible"));
}

int Dump::Caret(int id) const {
    return Int(Member(Control(id), "caret"));
}

int Dump::Top(int id) const {
    return Int(Member(Control(id), "top"));
}

std::vector<int> Dump::Ids(const std::string& controlClass) const {
    std::vector<int> ids;
    for (const json& control : Array(Member(value_, "controls"))) {
        if (String(Member(control, "class")) == controlClass) {
            ids.push_back(Int(Member(control, "id")));
        }
    }
    return ids;
}

std::vector<std::string> Dump::Items(int id) const {
    std::vector<std::string> texts;
    for (const json& item : Array(Member(Control(id), "items"))) {
        // An item without a text still adds an empty string, which keeps these positions in step
        // with the indexes that Selected gives.
        texts.push_back(String(Member(item, "text")));
    }
    return texts;
}

std::vector<int> Dump::Selected(int id) const {
    std::vector<int> selected;
    const json::array_t& items = Array(Member(Control(id), "items"));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Bool(Member(items[i], "selected"))) {
            // The index counts all items, selected or not: with the second and third of three
            // selected, the result is 1, 2.
            selected.push_back(static_cast<int>(i));
        }
    }
    return selected;
}

std::vector<int> Dump::Rect(int id) const {
    return Numbers(Member(Control(id), "rect"));
}

std::vector<int> Dump::WindowRect() const {
    return Numbers(Member(Member(value_, "window"), "rect"));
}

std::vector<int> Dump::MenuCommands() const {
    std::vector<int> ids;
    for (const json& item : Array(Member(value_, "menu"))) {
        // An entry without the "separator" key counts as a command.
        if (!Bool(Member(item, "separator"))) {
            ids.push_back(Int(Member(item, "id")));
        }
    }
    return ids;
}

} // namespace korvel::test
