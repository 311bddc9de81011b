/*
 * Turns JSON text into a tree of values by recursive descent and reads the tree back without
 * failing. ParseJson runs one Parser over the text; its methods share a single position, each
 * going on where the last one stopped, and a failure at any depth comes back as an empty optional
 * that ends the whole parse. The accessors give a default for a wrong kind or a missing member, so
 * lookups can be chained without checks between them.
 */
#include "json_value.h"

#include <cstdlib>

namespace dialogtest {
namespace {

// The lead byte carries the top bits and each byte after it six more. U+00E9 gives C3 A9, U+20AC
// gives E2 82 AC and U+1F600 gives F0 9F 98 80.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Keeps a reference to the text, not a copy, so the text must outlive the parser; the values
// returned own their data.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    std::optional<JsonValue> Whole() {
        std::optional<JsonValue> value = Value();
        SkipBlanks();
        // Anything but blanks after the value fails the parse: "1 2" stops at position 2 of 3.
        if (!value || pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    // The blanks stay skipped even when the character is not found, which costs nothing between
    // tokens.
    bool Take(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool TakeWord(const char* word) {
        const std::string w(word);
        // compare throws when pos_ is past the end, so a caller must have checked it, as Value
        // does. A remainder shorter than the word just compares unequal.
        if (text_.compare(pos_, w.size(), w) != 0) {
            return false;
        }
        pos_ += w.size();
        return true;
    }

    std::optional<JsonValue> Value() {
        SkipBlanks();
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        const char c = text_[pos_];
        if (c == '{') {
            return ObjectValue();
        }
        if (c == '[') {
            return ArrayValue();
        }
        if (c == '"') {
            std::optional<std::string> s = StringValue();
            return s ? std::optional<JsonValue>(JsonValue(*s)) : std::nullopt;
        }
        if (TakeWord("true")) {
            return JsonValue(true);
        }
        if (TakeWord("false")) {
            return JsonValue(false);
        }
        if (TakeWord("null")) {
            return JsonValue(nullptr);
        }
        // What starts no other kind is tried as a number, so a stray character fails there. This
        // is what refuses "[1,]": after the comma, ']' is no number.
        return Number();
    }

    std::optional<JsonValue> Number() {
        const char* start = text_.c_str() + pos_;
        char* end = nullptr;
        const double number = std::strtod(start, &end);
        // strtod leaves end at the start when it converts nothing; otherwise end tells how far to
        // move pos_.
        if (end == start) {
            return std::nullopt;
        }
        pos_ += static_cast<std::size_t>(end - start);
        return JsonValue(number);
    }

    std::optional<unsigned> Hex4() {
        if (pos_ + 4 > text_.size()) {
            return std::nullopt;
        }
        const std::string digits = text_.substr(pos_, 4);
        char* end = nullptr;
        const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
        // strtoul stops at the first character that is no hex digit, so "12G4" leaves end after
        // two characters and is refused.
        if (end != digits.c_str() + 4) {
            return std::nullopt;
        }
        pos_ += 4;
        return static_cast<unsigned>(value);
    }

    // A \u escape, joining a surrogate pair into one character.
    std::optional<char32_t> Unicode() {
        std::optional<unsigned> first = Hex4();
        if (!first) {
            return std::nullopt;
        }
        if (*first >= 0xD800 && *first < 0xDC00 && text_.compare(pos_, 2, "\\u") == 0) {
            pos_ += 2;
            std::optional<unsigned> second = Hex4();
            if (!second) {
                return std::nullopt;
            }
            return static_cast<char32_t>(0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00));
        }
        return static_cast<char32_t>(*first);
    }

    std::optional<std::string> StringValue() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                return std::nullopt;
            }
            const char e = text_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                std::optional<char32_t> u = Unicode();
                if (!u) {
                    return std::nullopt;
                }
                AppendUtf8(out, *u);
                break;
            }
            // The escaped quote, backslash and slash stand for themselves and land here.
            default:
                out += e;
                break;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::optional<JsonValue> ArrayValue() {
        // Value has already seen the bracket, so this Take cannot fail and only steps over it.
        Take('[');
        JsonValue::Array items;
        // The empty array is settled first, because the loop below demands at least one item.
        if (Take(']')) {
            return JsonValue(std::move(items));
        }
        do {
            std::optional<JsonValue> item = Value();
            if (!item) {
                return std::nullopt;
            }
            items.push_back(std::move(*item));
        } while (Take(','));
        return Take(']') ? std::optional<JsonValue>(JsonValue(std::move(items))) : std::nullopt;
    }

    std::optional<JsonValue> ObjectValue() {
        Take('{');
        JsonValue::Object members;
        if (Take('}')) {
            return JsonValue(std::move(members));
        }
        do {
            SkipBlanks();
            std::optional<std::string> key = StringValue();
            if (!key || !Take(':')) {
                return std::nullopt;
            }
            std::optional<JsonValue> value = Value();
            if (!value) {
                return std::nullopt;
            }
            // When a key is repeated, the later value replaces the earlier one.
            members[*key] = std::move(*value);
        } while (Take(','));
        return Take('}') ? std::optional<JsonValue>(JsonValue(std::move(members))) : std::nullopt;
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

} // namespace

bool JsonValue::Bool() const {
    const bool* b = std::get_if<bool>(&value_);
    return b != nullptr && *b;
}

int JsonValue::Int() const {
    const double* d = std::get_if<double>(&value_);
    // The fraction is cut off towards zero: 1.57 gives 1.
    return d != nullptr ? static_cast<int>(*d) : 0;
}

const std::string& JsonValue::String() const {
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&value_);
    return s != nullptr ? *s : empty;
}

const JsonValue::Array& JsonValue::Items() const {
    static const Array empty;
    const auto* a = std::get_if<std::shared_ptr<Array>>(&value_);
    return a != nullptr ? **a : empty;
}

const JsonValue& JsonValue::operator[](const std::string& key) const {
    // Static, so that the reference returned stays valid after the call and can be indexed again.
    static const JsonValue null;
    const auto* o = std::get_if<std::shared_ptr<Object>>(&value_);
    if (o == nullptr) {
        return null;
    }
    const auto found = (*o)->find(key);
    return found != (*o)->end() ? found->second : null;
}

std::optional<JsonValue> ParseJson(const std::string& text) {
    return Parser(text).Whole();
}

} // namespace dialogtest
