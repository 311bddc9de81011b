// The terminal's colour pairs, allocated as combinations of colours are first drawn.
#pragma once

#include "platform/display.h"

#include <functional>
#include <map>
#include <utility>

namespace platform::terminal {

class ColourPairs {
public:
    // Defines pair `pair` as foreground `fg` on background `bg` (-1 the terminal's
    // default); false when the terminal refuses.
    using PairDefiner = std::function<bool(int pair, int fg, int bg)>;

    // `pairCount` pairs exist, pair 0 being the terminal's default colours. Without
    // `defaultColours` the terminal has no colour of its own, and Default means white on
    // black.
    ColourPairs(int pairCount, bool defaultColours, PairDefiner define);

    // The pair for the combination; 0 (the default colours) once all pairs are taken.
    int PairFor(ui::Colour fg, ui::Colour bg);

private:
    int pairCount_;
    bool defaultColours_;
    PairDefiner define_;
    std::map<std::pair<int, int>, int> pairs_;
    int nextPair_ = 1;
};

} // namespace platform::terminal
