// A copy of what the terminal shows, so that a flush writes only the cells that differ.
#pragma once

#include "platform/display.h"

#include <functional>
#include <span>
#include <vector>

namespace platform::terminal {

class ScreenMirror {
public:
    // Writes one cell at column x; `width` is 2 when the character also covers x + 1.
    using CellWriter = std::function<void(int x, const ui::Cell& cell, int width)>;

    // Forgets what is shown: the next update of each row writes every cell.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Brings row y to `wanted` (cut or padded with blanks to the mirror's width): calls
    // `write` left to right for each cell that differs from what is shown and gives how
    // many columns were written. A character of double width covers the next column,
    // whatever that column holds; at the last column it cannot fit and shows as a blank.
    int UpdateRow(int y, std::span<const ui::Cell> wanted, const CellWriter& write);

private:
    void Shape(std::span<const ui::Cell> wanted);

    int width_ = 0;
    int height_ = 0;
    std::vector<ui::Cell> shown_;
    std::vector<ui::Cell> shaped_;
};

} // namespace platform::terminal
