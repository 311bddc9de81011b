/*
 * Reads and writes files made of a header line and named sections. Reading checks the header, then
 * hands each further line to ReadLine, which keeps the current section between calls and appends
 * entries to it. Writing goes the other way and merges one extra section in as it goes.
 */
#include "keyed_text.h"

#include "text_escape.h"

#include <algorithm>

namespace zorn {
namespace {

// The next line without its end (LF or CR LF); advances `pos` past it.
std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
    // Without a further LF, find gives npos, which min turns into the size, so an unended last
    // line is still read.
    const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
    std::string_view line = bytes.substr(pos, end - pos);
    // After an unended last line this is size + 1, so callers must test `pos` before calling
    // again: substr throws beyond the size.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Reads one line into `text`; false when the line has no readable shape.
// `section` is the current section, none before the first section line.
bool ReadLine(std::string_view line, int number, KeyedText& text, KeyedSection*& section) {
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
        // A name seen before continues its earlier section. The pointer survives later additions
        // because the deque only grows at its end.
        section = &text.Section(*name);
        return true;
    }
    // The first "=" splits the line: "A=B=C" has key "A" and value "B=C".
    const std::size_t equals = line.find('=');
    if (section == nullptr || equals == 0 || equals == std::string_view::npos) {
        return false;
    }
    auto key = UnescapeText(line.substr(0, equals));
    auto value = UnescapeText(line.substr(equals + 1));
    if (!key || !value) {
        return false;
    }
    section->entries.push_back({std::move(*key), std::move(*value), number});
    return true;
}

} // namespace

KeyedSection& KeyedText::Section(std::wstring_view name) {
    if (const auto found = index_.find(name); found != index_.end()) {
        return sections_[found->second];
    }
    // The size before the append is the new section's position.
    index_.emplace(name, sections_.size());
    return sections_.emplace_back(KeyedSection{std::wstring(name), {}});
}

const KeyedSection* KeyedText::Find(std::wstring_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &sections_[found->second];
}

KeyedReadResult ReadKeyedText(std::string_view bytes, std::string_view header) {
    KeyedReadResult result;
    std::size_t pos = 0;
    if (NextLine(bytes, pos) != header) {
        return result;
    }
    KeyedText text;
    // Each section line starts with "[", so the count is an upper limit.
    text.Reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '[')));
    KeyedSection* section = nullptr;
    for (int number = 2; pos < bytes.size(); ++number) {
        // The count rises only when ReadLine fails, and only the first failure sets the line
        // number.
        if (!ReadLine(NextLine(bytes, pos), number, text, section) && result.badLines++ == 0) {
            result.firstBadLine = number;
        }
    }
    result.text = std::move(text);
    return result;
}

namespace {

void WriteEntries(const KeyedSection& section, std::string& out) {
    for (const KeyedEntry& entry : section.entries) {
        out += EscapeText(entry.key, true);
        out += '=';
        out += EscapeText(entry.value, false);
        out += '\n';
    }
}

} // namespace

std::string WriteKeyedText(const KeyedText& text, std::string_view header,
                           const KeyedSection& more) {
    std::string out(header);
    out += '\n';
    bool joined = false;
    for (const KeyedSection& section : text.Sections()) {
        out += '[' + EscapeText(section.name, true) + "]\n";
        WriteEntries(section, out);
        // Names are unique in the text, so this joins at most once.
        if (section.name == more.name) {
            WriteEntries(more, out);
            joined = true;
        }
    }
    if (!joined) {
        // The heading is written even when `more` has no entries.
        out += '[' + EscapeText(more.name, true) + "]\n";
        WriteEntries(more, out);
    }
    return out;
}

} // namespace zorn
