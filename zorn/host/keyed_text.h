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

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// Sections in file order, found by name in constant time: a file of many sections is read in
// time linear in its size.
class KeyedText {
public:
    // The section of that name, added at the end when there is none. The reference stays
    // valid while sections are added.
    KeyedSection& Section(std::wstring_view name);
    const KeyedSection* Find(std::wstring_view name) const;
    const std::deque<KeyedSection>& Sections() const { return sections_; }
    // Room for `sections` names without growing the index.
    void Reserve(std::size_t sections) { index_.reserve(sections); }

private:
    template <class Take>
    friend void KeepWhatIsNotTaken(KeyedText&& text, std::wstring_view taken, KeyedText& kept,
                                   Take take);
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view name) const {
            return std::hash<std::wstring_view>{}(name);
        }
    };
    std::deque<KeyedSection> sections_;
    std::unordered_map<std::wstring, std::size_t, NameHash, std::equal_to<>> index_;
};

// Moves into `kept` what `text` holds that the host does not take in: every section but the
// one named `taken`, empty ones too, and the entries of `taken` that `take(entry)` refuses,
// so that a save writes them back as they were.
template <class Take>
void KeepWhatIsNotTaken(KeyedText&& text, std::wstring_view taken, KeyedText& kept, Take take) {
    for (KeyedSection& section : text.sections_) {
        const bool isTaken = section.name == taken;
        KeyedSection* keep = isTaken ? nullptr : &kept.Section(section.name);
        for (KeyedEntry& entry : section.entries) {
            if (isTaken && take(std::as_const(entry))) {
                continue;
            }
            keep = keep != nullptr ? keep : &kept.Section(section.name);
            keep->entries.push_back(std::move(entry));
        }
    }
}

struct KeyedReadResult {
    std::optional<KeyedText> text; // nothing when the header is not `header`
    int badLines = 0;              // lines that could not be read and were skipped
    int firstBadLine = 0;          // counted from 1
};

KeyedReadResult ReadKeyedText(std::string_view bytes, std::string_view header);
// The file's bytes: `text`, with the entries of `more` after those of the section of its
// name, or as a last section when there is none.
std::string WriteKeyedText(const KeyedText& text, std::string_view header,
                           const KeyedSection& more);

} // namespace zorn
