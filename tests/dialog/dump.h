// One `dump` line of the automation protocol: the topmost window and its controls.
#pragma once

#include "json_value.h"

#include <string>
#include <vector>

namespace dialogtest {

class Dump {
public:
    explicit Dump(JsonValue value) : value_(std::move(value)) {}

    std::string Caption() const { return value_["window"]["caption"].String(); }
    std::string Class() const { return value_["window"]["class"].String(); }
    int Focus() const { return value_["focus"].Int(); }
    bool Has(int id) const { return !Control(id).IsNull(); }
    std::string Text(int id) const { return Control(id)["text"].String(); }
    bool Enabled(int id) const { return Control(id)["enabled"].Bool(); }
    // A list box's item texts, and the indexes of its selected items.
    std::vector<std::string> Items(int id) const;
    std::vector<int> Selected(int id) const;
    int Caret(int id) const { return Control(id)["caret"].Int(); }
    int Top(int id) const { return Control(id)["top"].Int(); }
    // The control's rectangle: left, top, right, bottom.
    std::vector<int> Rect(int id) const;
    // The ids of the controls of one class ("Button", ...), in the window's order.
    std::vector<int> Ids(const std::string& controlClass) const;
    std::vector<int> WindowRect() const;

private:
    const JsonValue& Control(int id) const;

    JsonValue value_;
};

} // namespace dialogtest
