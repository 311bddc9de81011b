#include "wildcard_matcher.h"

#include "character_classes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace zorn::wildcard {
namespace {

using Word = std::uint64_t;

constexpr std::size_t kWordBits = 64;
constexpr char32_t kAsciiEnd = 128;
// Patterns of up to this many words are matched without taking memory.
constexpr std::size_t kInlineWords = 4;

void SetBit(std::vector<Word>& bits, std::size_t place) {
    bits[place / kWordBits] |= Word{1} << (place % kWordBits);
}

inline bool Intersect(const Word* a, const Word* b, std::size_t words) {
    for (std::size_t w = 0; w < words; ++w) {
        if ((a[w] & b[w]) != 0) {
            return true;
        }
    }
    return false;
}

inline bool Empty(const Word* bits, std::size_t words) {
    for (std::size_t w = 0; w < words; ++w) {
        if (bits[w] != 0) {
            return false;
        }
    }
    return true;
}

// Adds the place after each active "*" of `stars`: the run may be empty. No two "*" stand
// side by side, so one step reaches every such place.
inline void Close(Word* bits, const Word* stars, std::size_t words) {
    Word carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const Word active = bits[w] & stars[w];
        bits[w] |= (active << 1) | carry;
        carry = active >> (kWordBits - 1);
    }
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
    MeasureLengths();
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

void WildcardMatcher::MeasureLengths() {
    for (const Alternative& alternative : pattern_.alternatives) {
        const auto taken = static_cast<std::size_t>(
            std::count_if(alternative.elements.begin(), alternative.elements.end(),
                          [](const Element& e) { return e.kind != Element::Kind::Star; }));
        if (alternative.negated) {
            negated_ = true;
            longestNegated_ = std::max(longestNegated_, taken);
        } else {
            shortestPlain_ = std::min(shortestPlain_, taken);
        }
    }
}

// A name has at most as many characters as code units. One shorter than a negated
// alternative cannot match what follows its "~", so that alternative takes it; one shorter
// than every alternative, none of them negated, matches none.
std::optional<bool> WildcardMatcher::DecidedByLength(const wchar_t* text) const {
    const std::size_t enough = std::max(longestNegated_, negated_ ? 0 : shortestPlain_);
    std::size_t units = 0;
    while (units < enough && text[units] != L'\0') {
        ++units;
    }
    if (units < longestNegated_) {
        return true;
    }
    if (!negated_ && units < shortestPlain_) {
        return false;
    }
    return std::nullopt;
}

bool WildcardMatcher::Matches(const wchar_t* text) const {
    if (words_ > 1) {
        if (const std::optional<bool> decided = DecidedByLength(text)) {
            return *decided;
        }
    }
    if (words_ == 1) {
        std::array<Word, 3> room{};
        return Run<1>(text, room.data());
    }
    if (words_ <= kInlineWords) {
        std::array<Word, 3 * kInlineWords> room{};
        return Run<0>(text, room.data());
    }
    Bits room(3 * words_);
    return Run<0>(text, room.data());
}

// `kWords` is the number of words when it is known at compile time (the usual short
// pattern), else 0. `room` holds three times as many words: the active places, the next
// ones, and the masks of a character beyond the table.
template <std::size_t kWords> bool WildcardMatcher::Run(const wchar_t* text, Word* room) const {
    const std::size_t words = kWords != 0 ? kWords : words_;
    Word* active = room;
    Word* next = room + words;
    Word* const masksRoom = room + 2 * words;
    for (std::size_t w = 0; w < words; ++w) {
        active[w] = start_[w];
    }
    Close(active, stars_.data(), words);
    while (*text != L'\0') {
        if (Intersect(active, finalStars_.data(), words)) {
            return true;
        }
        if (Empty(active, words)) {
            break;
        }
        const char32_t c = NextCharacter(text);
        const Word* masks = c < kAsciiEnd ? &asciiMasks_[c * words] : FillMasks(c, masksRoom);
        Word carry = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const Word taken = active[w] & masks[w];
            next[w] = (taken << 1) | carry | (active[w] & stars_[w]);
            carry = taken >> (kWordBits - 1);
        }
        Close(next, stars_.data(), words);
        std::swap(active, next);
    }
    return Accepted(active, words);
}

const WildcardMatcher::Word* WildcardMatcher::FillMasks(char32_t c, Word* room) const {
    std::fill(room, room + words_, 0);
    for (const Place& place : places_) {
        if (pattern_.Takes(place.element, c, ignoreCase_)) {
            room[place.index / kWordBits] |= Word{1} << (place.index % kWordBits);
        }
    }
    return room;
}

// A plain alternative that reached its end, or a negated one that did not.
bool WildcardMatcher::Accepted(const Word* active, std::size_t words) const {
    for (std::size_t w = 0; w < words; ++w) {
        if ((active[w] & acceptPlain_[w]) != 0 || (acceptNegated_[w] & ~active[w]) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace zorn::wildcard
