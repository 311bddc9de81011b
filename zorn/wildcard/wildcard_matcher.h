// A wildcard pattern compiled for matching many names. Matching follows every way through
// the pattern at once, one bit for each place in it, so its time grows with the name's
// length times the pattern's length and never more.
#pragma once

#include "wildcard_pattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorn::wildcard {

// Internal to the library: hidden, so that calls into it from the entry point are direct.
class __attribute__((visibility("hidden"))) WildcardMatcher {
public:
    WildcardMatcher(const wchar_t* pattern, bool ignoreCase);

    // `text` is a terminated text of UTF-16 code units.
    bool Matches(const wchar_t* text) const;

private:
    using Word = std::uint64_t;
    using Bits = std::vector<Word>;

    struct Place {
        std::size_t index;
        Element element;
    };

    void Lay(const Alternative& alternative, std::size_t first);
    void MeasureLengths();
    std::optional<bool> DecidedByLength(const wchar_t* text) const;
    template <std::size_t kWords> bool Run(const wchar_t* text, Word* room) const;
    const Word* FillMasks(char32_t c, Word* room) const;
    bool Accepted(const Word* active, std::size_t words) const;

    Pattern pattern_;
    bool ignoreCase_;
    std::size_t words_ = 0;
    // The fewest characters that any plain alternative needs, and the most that any negated
    // one needs: a name shorter than either is decided by its length, so that a long mask
    // rejects short names at once. Short masks are run as they are, which is as fast.
    std::size_t shortestPlain_ = SIZE_MAX;
    std::size_t longestNegated_ = 0;
    bool negated_ = false; // some alternative is negated
    // One bit a place: the first place of each alternative; the places of "*" elements; the
    // place after the last element of each alternative, plain or negated (reached: that
    // alternative matched); the "*" places that end a plain alternative (reached: the text
    // matches whatever follows).
    Bits start_;
    Bits stars_;
    Bits acceptPlain_;
    Bits acceptNegated_;
    Bits finalStars_;
    // The places whose element takes each character below 128, `words_` words a character;
    // for other characters each place's element is asked.
    Bits asciiMasks_;
    std::vector<Place> places_;
};

} // namespace zorn::wildcard
