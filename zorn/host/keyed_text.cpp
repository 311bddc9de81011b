#include "keyed_text.h"

#include "text_escape.h"

#include <algorithm>

namespace zorn {
namespace {

// The next line without its end (LF or CR LF); advances `pos` past it.
std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
    const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Reads one line into `text`; false when the line has no readable shape.
// `section` is the index of the current section, none before the first section line.
bool ReadLine(std::string_view line, int number, KeyedText& text,
              std::optional<std::size_t>& section) {
    if (line.empty() || line.front() == '#') {
        return true;
    }
    if (line.front() == '[') {
        if (line.size() < 2 || line.back() != ']') {
            return false;
        }
        const auto name = UnescapeText(line.substr(1, line.size() - 2));
        if (!name) {
            return false;
        }
        KeyedSection& found = text.Section(*name);
        section = static_cast<std::size_t>(&found - text.sections.data());
        return true;
    }
    const std::size_t equals = line.find('=');
    if (!section || equals == 0 || equals == std::string_view::npos) {
        return false;
    }
    auto key = UnescapeText(line.substr(0, equals));
    auto value = UnescapeText(line.substr(equals + 1));
    if (!key || !value) {
        return false;
    }
    text.sections[*section].entries.push_back({std::move(*key), std::move(*value), number});
    return true;
}

} // namespace

KeyedSection& KeyedText::Section(std::wstring_view name) {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const KeyedSection& s) { return s.name == name; });
    if (found != sections.end()) {
        return *found;
    }
    return sections.emplace_back(KeyedSection{std::wstring(name), {}});
}

const KeyedSection* KeyedText::Find(std::wstring_view name) const {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const KeyedSection& s) { return s.name == name; });
    return found == sections.end() ? nullptr : &*found;
}

KeyedReadResult ReadKeyedText(std::string_view bytes, std::string_view header) {
    KeyedReadResult result;
    std::size_t pos = 0;
    if (NextLine(bytes, pos) != header) {
        return result;
    }
    KeyedText text;
    std::optional<std::size_t> section;
    for (int number = 2; pos < bytes.size(); ++number) {
        if (!ReadLine(NextLine(bytes, pos), number, text, section) && result.badLines++ == 0) {
            result.firstBadLine = number;
        }
    }
    result.text = std::move(text);
    return result;
}

std::string WriteKeyedText(const KeyedText& text, std::string_view header) {
    std::string out(header);
    out += '\n';
    for (const KeyedSection& section : text.sections) {
        out += '[' + EscapeText(section.name, true) + "]\n";
        for (const KeyedEntry& entry : section.entries) {
            out += EscapeText(entry.key, true) + '=' + EscapeText(entry.value, false) + '\n';
        }
    }
    return out;
}

} // namespace zorn
