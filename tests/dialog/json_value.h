// A small reader of JSON text, enough for the automation protocol's dump and event lines.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dialogtest {

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;

    JsonValue() = default;
    explicit JsonValue(std::nullptr_t) {}
    explicit JsonValue(bool value) : value_(value) {}
    explicit JsonValue(double value) : value_(value) {}
    explicit JsonValue(std::string value) : value_(std::move(value)) {}
    explicit JsonValue(Array value) : value_(std::make_shared<Array>(std::move(value))) {}
    explicit JsonValue(Object value) : value_(std::make_shared<Object>(std::move(value))) {}

    bool IsNull() const { return value_.index() == 0; }
    // Each gives a default (false, 0, empty) for a value of another kind.
    bool Bool() const;
    int Int() const;
    const std::string& String() const;
    const Array& Items() const;
    // The member's value; null when the value is no object or has no such member.
    const JsonValue& operator[](const std::string& key) const;

private:
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        value_;
};

// The value of the whole text; nothing when it is not one JSON value (strings decoded to
// UTF-8).
std::optional<JsonValue> ParseJson(const std::string& text);

} // namespace dialogtest
