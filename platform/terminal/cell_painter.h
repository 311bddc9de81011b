// Writes cells into the terminal library's screen, with their colours and attributes.
#pragma once

#include "colour_pairs.h"
#include "platform/display.h"

typedef struct _win_st WINDOW;

namespace platform::terminal {

class CellPainter {
public:
    // Without colour pairs the terminal has no colours, and only attributes show.
    CellPainter(WINDOW* window, ColourPairs* pairs);

    // Writes `cell` at (x, y); `width` 2 covers x + 1 as well. A character the locale
    // cannot encode shows as the terminal's line-drawing glyph for it, or as '?'.
    void Paint(int x, int y, const ui::Cell& cell, int width);

private:
    bool Encodable(char32_t ch) const;

    WINDOW* window_;
    ColourPairs* pairs_;
    bool utf8_;
};

} // namespace platform::terminal
