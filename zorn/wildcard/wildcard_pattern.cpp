/*
 * Reads a pattern in two steps and then answers whether an element takes a character. The text is
 * first decoded into whole code points, so a surrogate pair is one position for the parser. Parser
 * then walks it from left to right, and only an unclosed set makes it step back. Sets are kept in
 * the Pattern itself and elements refer to them by index, so an element is only meaningful with
 * the Pattern it came from.
 */
#include "wildcard_pattern.h"

#include "character_classes.h"

#include <optional>
#include <string>

namespace zorn::wildcard {
namespace {

using Kind = Element::Kind;

std::u32string Characters(const wchar_t* text) {
    std::u32string characters;
    while (*text != L'\0') {
        characters += NextCharacter(text);
    }
    return characters;
}

class Parser {
public:
    // The search runs on the member, not on the moved-from parameter; this relies on text_ being
    // declared before lastClose_.
    explicit Parser(std::u32string text) : text_(std::move(text)), lastClose_(text_.rfind(U']')) {}

    Pattern Parse() {
        // The body runs before the first test for a comma, so an empty pattern still yields one
        // empty alternative, and "A," yields two.
        do {
            pattern_.alternatives.push_back(ParseAlternative());
        } while (Take(U','));
        // Moves the result out, so a Parser is good for one Parse call.
        return std::move(pattern_);
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Take(char32_t c) {
        if (AtEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    Alternative ParseAlternative() {
        Alternative alternative;
        alternative.negated = Take(U'~');
        while (!AtEnd() && text_[pos_] != U',') {
            const Element element = ParseElement();
            // WildcardMatcher steps past just one "*" at a time when it closes its active places,
            // so two must never stand side by side: "A**B" keeps three elements.
            const bool repeatedStar = element.kind == Kind::Star && !alternative.elements.empty() &&
                                      alternative.elements.back().kind == Kind::Star;
            if (!repeatedStar) {
                alternative.elements.push_back(element);
            }
        }
        return alternative;
    }

    Element ParseElement() {
        // The caller has made sure that a character is left.
        const char32_t c = text_[pos_++];
        switch (c) {
        case U'#':
            return {Kind::Digit};
        case U'@':
            return {Kind::Letter};
        case U'.':
            return {Kind::Other};
        case U'?':
            return {Kind::Any};
        case U'*':
            return {Kind::Star};
        case U'`':
            // The quoted character is consumed here, so a quoted comma does not end the
            // alternative.
            return {Kind::Literal, AtEnd() ? c : text_[pos_++]};
        case U'[':
            if (auto set = ParseSet()) {
                pattern_.sets.push_back(std::move(*set));
                return {Kind::Set, 0, pattern_.sets.size() - 1};
            }
            return {Kind::Literal, c};
        default:
            return {Kind::Literal, c};
        }
    }

    // After "[": the set up to its "]", or nothing (and the position unchanged) when no "]"
    // closes it.
    std::optional<CharacterSet> ParseSet() {
        const std::size_t start = pos_;
        // Without a "]" after it no set can close: a mask of many "[" is read in one pass.
        if (lastClose_ == std::u32string::npos || lastClose_ <= pos_) {
            return std::nullopt;
        }
        CharacterSet set;
        set.negated = Take(U'~');
        bool first = true;
        while (!AtEnd()) {
            // In "[]a]" the first "]" is a member and the second closes the set.
            if (text_[pos_] == U']' && !first) {
                ++pos_;
                return set;
            }
            first = false;
            const auto low = Member();
            if (!low) {
                break;
            }
            char32_t high = *low;
            // A "-" makes a range only when something other than "]" follows: "[a-z]" is one
            // range, "[a-]" two members.
            if (pos_ + 1 < text_.size() && text_[pos_] == U'-' && text_[pos_ + 1] != U']') {
                ++pos_;
                const auto end = Member();
                if (!end) {
                    break;
                }
                high = *end;
            }
            set.ranges.emplace_back(*low, high);
        }
        // Reached by "[~]", for example: its "]" comes first and is a member, so nothing closes
        // the set. Going back lets "~" and "]" be read as literals.
        pos_ = start;
        return std::nullopt;
    }

    // One member of a set, "`" quoting the next; nothing when the text ends first.
    std::optional<char32_t> Member() {
        if (Take(U'`') && AtEnd()) {
            return std::nullopt;
        }
        return AtEnd() ? std::nullopt : std::optional<char32_t>(text_[pos_++]);
    }

    std::u32string text_;
    std::size_t lastClose_; // where the last "]" is
    std::size_t pos_ = 0;
    Pattern pattern_;
};

bool InRanges(const CharacterSet& set, char32_t c) {
    for (const auto& [low, high] : set.ranges) {
        if (c >= low && c <= high) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CharacterSet::Contains(char32_t c, bool ignoreCase) const {
    // Negation is applied last, after all case forms were tried, so "[~a]" with ignoreCase refuses
    // "A" as well as "a".
    const bool member =
        InRanges(*this, c) ||
        (ignoreCase && (InRanges(*this, UpperOf(c)) || InRanges(*this, LowerOf(c))));
    return member != negated;
}

bool Pattern::Takes(const Element& element, char32_t c, bool ignoreCase) const {
    switch (element.kind) {
    case Kind::Literal:
        return SameCharacter(c, element.literal, ignoreCase);
    case Kind::Digit:
        return IsDigit(c);
    case Kind::Letter:
        return IsLetter(c);
    case Kind::Other:
        return !IsDigit(c) && !IsLetter(c);
    case Kind::Any:
        return true;
    case Kind::Set:
        return sets[element.set].Contains(c, ignoreCase);
    // A run is not a single character; the matcher tracks "*" places in bits of their own.
    case Kind::Star:
        return false;
    }
    return false;
}

Pattern ParsePattern(const wchar_t* pattern) {
    return Parser(Characters(pattern)).Parse();
}

} // namespace zorn::wildcard
