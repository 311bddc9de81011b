/*
 * Gives each new colour combination the next free pair number, defines it through the callback and
 * remembers it for later lookups.
 */
#include "colour_pairs.h"

namespace platform::terminal {
namespace {

constexpr int kBlack = 0;
constexpr int kWhite = 7;

} // namespace

ColourPairs::ColourPairs(int pairCount, bool defaultColours, PairDefiner define)
    : pairCount_(pairCount), defaultColours_(defaultColours), define_(std::move(define)) {}

int ColourPairs::PairFor(ui::Colour fg, ui::Colour bg) {
    int f = static_cast<int>(fg);
    int b = static_cast<int>(bg);
    if (f < 0 && b < 0) {
        return 0;
    }
    if (!defaultColours_) {
        f = f < 0 ? kWhite : f;
        b = b < 0 ? kBlack : b;
    }
    const auto key = std::make_pair(f, b);
    if (const auto found = pairs_.find(key); found != pairs_.end()) {
        return found->second;
    }
    // A refused definition is not remembered and leaves nextPair_ where it was, so the combination
    // is tried again next time.
    if (nextPair_ >= pairCount_ || !define_(nextPair_, f, b)) {
        return 0;
    }
    pairs_.emplace(key, nextPair_);
    return nextPair_++;
}

} // namespace platform::terminal
