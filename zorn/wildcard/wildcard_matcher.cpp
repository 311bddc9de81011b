#include "wildcard_matcher.h"

#include "character_classes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorn::wildcard {
namespace {

constexpr std::size_t kWordBits = 64;
constexpr char32_t kAsciiEnd = 128;
// Patterns of up to this many words are matched without taking memory.
constexpr std::size_t kInlineWords = 4;

void SetBit(std::vector<std::uint64_t>& bits, std::size_t place) {
    bits[place / kWordBits] |= std::uint64_t{1} << (place % kWordBits);
}

bool Intersect(const std::uint64_t* a, const std::uint64_t* b, std::size_t words) {
    for (std::size_t w = 0; w < words; ++w) {
        if ((a[w] & b[w]) != 0) {
            return true;
        }
    }
    return false;
}

bool Empty(const std::uint64_t* bits, std::size_t words) {
    for (std::size_t w = 0; w < words; ++w) {
        if (bits[w] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

WildcardMatcher::WildcardMatcher(const wchar_t* pattern, bool ignoreCase)
    : pattern_(ParsePattern(pattern)), ignoreCase_(ignoreCase) {
    std::size_t placeCount = 0;
    for (const Alternative& alternative : pattern_.alternatives) {
        placeCount += alternative.elements.size() + 1;
    }
    words_ = (placeCount + kWordBits - 1) / kWordBits;
    for (Bits* bits : {&start_, &stars_, &acceptPlain_, &acceptNegated_, &finalStars_}) {
        bits->assign(words_, 0);
    }
    std::size_t first = 0;
    for (const Alternative& alternative : pattern_.alternatives) {
        Lay(alternative, first);
        first += alternative.elements.size() + 1;
    }
    asciiMasks_.assign(kAsciiEnd * words_, 0);
    for (char32_t c = 0; c < kAsciiEnd; ++c) {
        FillMasks(c, &asciiMasks_[c * words_]);
    }
}

// The alternative's places from `first` on: one for each element, one after the last.
void WildcardMatcher::Lay(const Alternative& alternative, std::size_t first) {
    SetBit(start_, first);
    const std::size_t count = alternative.elements.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Element& element = alternative.elements[i];
        if (element.kind != Element::Kind::Star) {
            places_.push_back({first + i, element});
            continue;
        }
        SetBit(stars_, first + i);
        if (i + 1 == count && !alternative.negated) {
            SetBit(finalStars_, first + i);
        }
    }
    SetBit(alternative.negated ? acceptNegated_ : acceptPlain_, first + count);
}

bool WildcardMatcher::Matches(const wchar_t* text) const {
    if (words_ <= kInlineWords) {
        std::array<Word, 3 * kInlineWords> room{};
        return Run(text, room.data(), room.data() + kInlineWords);
    }
    Bits room(3 * words_);
    return Run(text, room.data(), room.data() + words_);
}

// Adds the place after each active "*": the run may be empty. No two "*" stand side by
// side, so one step reaches every such place.
void WildcardMatcher::Close(Word* bits) const {
    Word carry = 0;
    for (std::size_t w = 0; w < words_; ++w) {
        const Word stars = bits[w] & stars_[w];
        bits[w] |= (stars << 1) | carry;
        carry = stars >> (kWordBits - 1);
    }
}

// `active` and `next` have `words_` words each, and after them `words_` more for the masks
// of characters beyond the table.
bool WildcardMatcher::Run(const wchar_t* text, Word* active, Word* next) const {
    Word* const room = next + words_;
    std::copy(start_.begin(), start_.end(), active);
    Close(active);
    while (*text != L'\0') {
        if (Intersect(active, finalStars_.data(), words_)) {
            return true;
        }
        if (Empty(active, words_)) {
            break;
        }
        const Word* masks = MasksFor(NextCharacter(text), room);
        Word carry = 0;
        for (std::size_t w = 0; w < words_; ++w) {
            const Word taken = active[w] & masks[w];
            next[w] = (taken << 1) | carry | (active[w] & stars_[w]);
            carry = taken >> (kWordBits - 1);
        }
        Close(next);
        std::swap(active, next);
    }
    return Accepted(active);
}

const WildcardMatcher::Word* WildcardMatcher::MasksFor(char32_t c, Word* room) const {
    if (c < kAsciiEnd) {
        return &asciiMasks_[c * words_];
    }
    FillMasks(c, room);
    return room;
}

void WildcardMatcher::FillMasks(char32_t c, Word* room) const {
    std::fill(room, room + words_, 0);
    for (const Place& place : places_) {
        if (pattern_.Takes(place.element, c, ignoreCase_)) {
            room[place.index / kWordBits] |= Word{1} << (place.index % kWordBits);
        }
    }
}

// A plain alternative that reached its end, or a negated one that did not.
bool WildcardMatcher::Accepted(const Word* active) const {
    for (std::size_t w = 0; w < words_; ++w) {
        if ((active[w] & acceptPlain_[w]) != 0 || (acceptNegated_[w] & ~active[w]) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace zorn::wildcard
