// The host's own text files (drawings, the profile): a header line that names the kind and
// version, then sections of NAME=value lines.
//
//   ZORN DRAWING 1
//   [Variables]
//   LUNITS=2
//
// Names and values are escaped with EscapeText, so a file is printable ASCII. Blank lines
// and lines that begin with "#" are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorn {

struct KeyedEntry {
    std::wstring key;
    std::wstring value;
    int line = 0; // where it was read, counted from 1; 0 for an entry not read from a file
};

struct KeyedSection {
    std::wstring name;
    std::vector<KeyedEntry> entries; // in file order
    void Add(std::wstring key, std::wstring value) {
        entries.push_back({std::move(key), std::move(value), 0});
    }
};

struct KeyedText {
    std::vector<KeyedSection> sections;
    // The section of that name, added at the end when there is none.
    KeyedSection& Section(std::wstring_view name);
    const KeyedSection* Find(std::wstring_view name) const;
};

struct KeyedReadResult {
    std::optional<KeyedText> text; // nothing when the header is not `header`
    int badLines = 0;              // lines that could not be read and were skipped
    int firstBadLine = 0;          // counted from 1
};

KeyedReadResult ReadKeyedText(std::string_view bytes, std::string_view header);
std::string WriteKeyedText(const KeyedText& text, std::string_view header);

} // namespace zorn
