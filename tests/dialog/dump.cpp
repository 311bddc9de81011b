/*
 * Answers questions about one parsed dump line by walking its JSON at each call; nothing is
 * cached. Control finds a control by its id, and the list and rectangle queries build on it, while
 * Ids and WindowRect go to the JSON directly. An id that is not in the dump leads to a null value,
 * not to an error.
 */
#include "dump.h"

namespace dialogtest {
namespace {

std::vector<int> Numbers(const JsonValue& array) {
    std::vector<int> numbers;
    for (const JsonValue& n : array.Items()) {
        numbers.push_back(n.Int());
    }
    return numbers;
}

} // namespace

const JsonValue& Dump::Control(int id) const {
    // The function returns a reference, so the value for an unknown id has to outlive the call.
    // Has recognises such an id by this null.
    static const JsonValue none;
    for (const JsonValue& control : value_["controls"].Items()) {
        if (control["id"].Int() == id) {
            return control;
        }
    }
    return none;
}

std::vector<int> Dump::Ids(const std::string& controlClass) const {
    std::vector<int> ids;
    for (const JsonValue& control : value_["controls"].Items()) {
        if (control["class"].String() == controlClass) {
            ids.push_back(control["id"].Int());
        }
    }
    return ids;
}

std::vector<std::string> Dump::Items(int id) const {
    std::vector<std::string> texts;
    for (const JsonValue& item : Control(id)["items"].Items()) {
        texts.push_back(item["text"].String());
    }
    return texts;
}

std::vector<int> Dump::Selected(int id) const {
    std::vector<int> selected;
    const JsonValue::Array& items = Control(id)["items"].Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]["selected"].Bool()) {
            selected.push_back(static_cast<int>(i));
        }
    }
    return selected;
}

std::vector<int> Dump::Rect(int id) const {
    return Numbers(Control(id)["rect"]);
}

std::vector<int> Dump::WindowRect() const {
    return Numbers(value_["window"]["rect"]);
}

} // namespace dialogtest
