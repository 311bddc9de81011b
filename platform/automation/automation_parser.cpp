/*
 * Turns one line of automation text into a command or an error message. ParseAutomationLine takes
 * the verb off the front and picks a branch; the helpers then take arguments off the same
 * shrinking view, so each call of NextWord depends on those before it. Nothing is kept between
 * lines. Verbs are matched in lower case only, while key names ignore case.
 */
#include "automation/automation_parser.h"

#include "platform/utf16.h"
#include "platform/utf8.h"

#include <cctype>
#include <charconv>

namespace platform::ui {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Several names may lead to one key, as del and delete do. Each name is longer than one character,
// so a single typed character never matches here.
constexpr NamedKey kNamedKeys[] = {
    {"tab", Key::Tab},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"escape", Key::Escape},
    {"esc", Key::Escape},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"home", Key::Home},
    {"end", Key::End},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"del", Key::Delete},
    {"insert", Key::Insert},
    {"menu", Key::Menu},
    {"apps", Key::Menu},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for most negative values, which bytes above 0x7F
        // would give where char is signed.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Whole characters from UTF-8, by way of UTF-16: a surrogate pair becomes one element, so a
// character beyond U+FFFF counts as one key. A half without its partner passes through as it is.
std::u32string Characters(std::string_view utf8) {
    const std::wstring wide = platform::Utf8ToWide(utf8);
    std::u32string out;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t ch = static_cast<char32_t>(wide[i]) & 0xFFFF;
        if (IsHighSurrogate(ch) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            ch = JoinSurrogates(ch, static_cast<char32_t>(wide[++i]) & 0xFFFF);
        }
        out += ch;
    }
    return out;
}

// Takes the next blank-separated word off `rest`.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    // The blank after the word stays in `rest` and the next call skips it. With nothing left the
    // word is empty, which Number refuses, so a missing argument fails there.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return word;
}

std::optional<int> Number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be digits with an optional minus: 12x stops early, +5 does not start,
    // and a value beyond int sets an error.
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return value;
}

// A control id: 0 to 65535, or -1 for the platform's 0xFFFF.
std::optional<int> ControlId(std::string_view word) {
    const auto n = Number(word);
    if (!n || *n < -1 || *n > 0xFFFF) {
        return std::nullopt;
    }
    return *n == -1 ? 0xFFFF : *n;
}

bool NothingLeft(std::string_view rest) {
    return rest.find_first_not_of(' ') == std::string_view::npos;
}

ParsedLine Error(std::string message) {
    return ParsedLine{std::nullopt, std::move(message)};
}

ParsedLine Command(AutomationCommand command) {
    return ParsedLine{std::move(command), {}};
}

ParsedLine ParseClick(AutomationCommand::Kind kind, std::string_view rest) {
    const auto id = ControlId(NextWord(rest));
    if (!id || !NothingLeft(rest)) {
        return Error("expected a control id");
    }
    AutomationCommand command;
    command.kind = kind;
    command.id = *id;
    return Command(command);
}

ParsedLine ParseSelect(std::string_view rest) {
    AutomationCommand command;
    command.kind = AutomationCommand::Kind::Select;
    const auto id = ControlId(NextWord(rest));
    if (!id) {
        return Error("expected a list box id");
    }
    command.id = *id;
    // Testing for leftovers first keeps trailing blanks from being read as an empty index. A line
    // with only the id gives an empty list of indexes.
    while (!NothingLeft(rest)) {
        const auto index = Number(NextWord(rest));
        if (!index || *index < 0) {
            return Error("expected item indexes counted from 0");
        }
        command.indexes.push_back(*index);
    }
    return Command(command);
}

ParsedLine ParseResize(std::string_view rest) {
    const auto width = Number(NextWord(rest));
    const auto height = Number(NextWord(rest));
    if (!width || !height || *width < 1 || *height < 1 || *width > 1000 || *height > 1000 ||
        !NothingLeft(rest)) {
        return Error("expected a width and a height in cells");
    }
    AutomationCommand command;
    command.kind = AutomationCommand::Kind::Resize;
    command.width = *width;
    command.height = *height;
    return Command(command);
}

} // namespace

std::optional<InputEvent> ParseKeyName(std::string_view name) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    static constexpr std::pair<std::string_view, KeyModifier> kModifiers[] = {
        {"shift+", kModShift}, {"ctrl+", kModCtrl}, {"alt+", kModAlt}};
    // Passes repeat until one strips nothing, so the modifiers may come in any order: alt+shift+f4
    // loses alt+ in the first pass and shift+ in the second, leaving f4.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, modifier] : kModifiers) {
            // The strict > leaves at least one character as the key: ctrl++ is Ctrl with +, while
            // ctrl+ alone keeps its prefix and fails below as five characters.
            if (name.size() > prefix.size() && EqualNoCase(name.substr(0, prefix.size()), prefix)) {
                event.modifiers |= modifier;
                name.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    // A blank ends a word in the protocol, so the space key needs a name.
    if (EqualNoCase(name, "space")) {
        event.key = Key::Character;
        event.ch = U' ';
        return event;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (EqualNoCase(name, named.name)) {
            event.key = named.key;
            return event;
        }
    }
    const std::u32string chars = Characters(name);
    if (chars.size() != 1) {
        return std::nullopt;
    }
    event.key = Key::Character;
    event.ch = chars[0];
    return event;
}

std::optional<std::string> ReadAutomationLine(std::istream& input) {
    std::string line;
    // getline still yields a last line that lacks its line feed, and fails once nothing more can
    // be read.
    if (!std::getline(input, line)) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

ParsedLine ParseAutomationLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view verb = NextWord(rest);
    if (verb == "click") {
        return ParseClick(AutomationCommand::Kind::Click, rest);
    }
    if (verb == "dblclick") {
        return ParseClick(AutomationCommand::Kind::DoubleClick, rest);
    }
    if (verb == "rclick") {
        return ParseClick(AutomationCommand::Kind::RightClick, rest);
    }
    if (verb == "key") {
        const std::string_view name = NextWord(rest);
        const auto key = ParseKeyName(name);
        if (!key || !NothingLeft(rest)) {
            return Error("unknown key name");
        }
        AutomationCommand command;
        command.kind = AutomationCommand::Kind::Key;
        command.key = *key;
        return Command(command);
    }
    if (verb == "type") {
        AutomationCommand command;
        command.kind = AutomationCommand::Kind::Type;
        // Only blanks can stand before the verb, so the first match is the verb itself. With two
        // blanks between type and ab, start is 4 and the text begins at 5, keeping the second
        // blank; type alone gives an empty text.
        const std::size_t start = line.find("type") + 4;
        // The text is everything after the one blank that follows the verb.
        command.text = Characters(start < line.size() ? line.substr(start + 1) : "");
        return Command(command);
    }
    if (verb == "select") {
        return ParseSelect(rest);
    }
    if (verb == "menu") {
        // Unlike a control id, a menu id has no -1 form.
        const auto id = Number(NextWord(rest));
        if (!id || *id < 0 || *id > 0xFFFF || !NothingLeft(rest)) {
            return Error("expected a menu command id");
        }
        AutomationCommand command;
        command.kind = AutomationCommand::Kind::Menu;
        command.id = *id;
        return Command(command);
    }
    // Words after dump send the line on to the unknown action error.
    if (verb == "dump" && NothingLeft(rest)) {
        AutomationCommand command;
        command.kind = AutomationCommand::Kind::Dump;
        return Command(command);
    }
    if (verb == "resize") {
        return ParseResize(rest);
    }
    if (verb.empty()) {
        return Error("empty line");
    }
    return Error("unknown action: " + std::string(verb));
}

} // namespace platform::ui
