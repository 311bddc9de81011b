// The wildcard language, read into a list of alternatives of single-character elements and
// runs.
//
//   #  a digit            @  a letter          .  a character that is neither
//   ?  any one character  *  any run, the empty one too
//   [abc] [a-z] one character of the set; [~abc] one character not in it
//   `x  the character x itself      ,  separates alternatives
//   ~  first in an alternative: that alternative matches what the rest does not
//
// Every text is a pattern; the malformed cases read as follows:
//   - an empty alternative (an empty pattern, "A,", ",A", "A,,B") matches only the empty text;
//   - a "`" at the very end stands for itself;
//   - a "[" that no later "]" closes stands for itself, and the rest is read as usual;
//   - in a set, "]" right after "[" or "[~" is a member, and so is "-" first or last; a range
//     whose end comes before its start holds nothing; "," and "~" are members like any other;
//   - "~" anywhere but first in an alternative stands for itself; "~" alone matches every
//     text that is not empty.
// A run of several "*" is one "*".
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zorn::wildcard {

struct CharacterSet {
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges; // a single member is a range of one
    bool Contains(char32_t c, bool ignoreCase) const;
};

struct Element {
    enum class Kind { Literal, Digit, Letter, Other, Any, Set, Star };
    Kind kind = Kind::Literal;
    char32_t literal = 0;
    std::size_t set = 0; // index into Pattern::sets
};

struct Alternative {
    bool negated = false;
    std::vector<Element> elements;
};

struct Pattern {
    std::vector<Alternative> alternatives;
    std::vector<CharacterSet> sets;

    // Whether a single-character element (not a Star) takes `c`.
    bool Takes(const Element& element, char32_t c, bool ignoreCase) const;
};

// `pattern` is a terminated text of UTF-16 code units.
Pattern ParsePattern(const wchar_t* pattern);

} // namespace zorn::wildcard
