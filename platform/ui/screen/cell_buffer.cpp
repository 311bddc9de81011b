/*
 * Holds a screen of cells in one row-major array, with a changed flag for each row. Writes go
 * through Put, which compares before it stores, so rewriting the same content raises no flag.
 * Resize blanks the cells and flags all rows; MarkPresented lowers the flags again.
 */
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/utf16.h"

#include <algorithm>

namespace platform::ui {
namespace {

const Cell kOutside{};

std::size_t Area(int width, int height) {
    // The clamp comes before the cast, as -1 would turn into a huge size_t: an 80 by -1 screen
    // gets 0 cells.
    return static_cast<std::size_t>(std::max(width, 0)) *
           static_cast<std::size_t>(std::max(height, 0));
}

} // namespace

// dirty_ takes its size from height_, so the class must declare height_ before it.
CellBuffer::CellBuffer(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), cells_(Area(width, height)),
      dirty_(static_cast<std::size_t>(height_), true) {}

void CellBuffer::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(Area(width_, height_), Cell{});
    dirty_.assign(static_cast<std::size_t>(height_), true);
}

void CellBuffer::Clear(const Cell& fill) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Put(x, y, fill);
        }
    }
}

// A row becomes changed only when a cell really changes, so a screen composed afresh
// from the same windows flushes nothing.
void CellBuffer::Put(int x, int y, const Cell& cell) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // On a screen 80 cells wide, (3, 2) is cell 2 * 80 + 3 = 163.
    Cell& target = cells_[static_cast<std::size_t>(y) * width_ + x];
    if (target == cell) {
        return;
    }
    target = cell;
    dirty_[static_cast<std::size_t>(y)] = true;
}

// The reference points into cells_ for a position on the screen, so it must not be kept across a
// Resize.
const Cell& CellBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return kOutside;
    }
    return cells_[static_cast<std::size_t>(y) * width_ + x];
}

void CellBuffer::MarkAllChanged() {
    std::fill(dirty_.begin(), dirty_.end(), true);
}

void CellBuffer::MarkPresented() {
    std::fill(dirty_.begin(), dirty_.end(), false);
}

std::wstring CellBuffer::RowText(int y) const {
    std::wstring text;
    if (y < 0 || y >= height_) {
        return text;
    }
    for (int x = 0; x < width_; ++x) {
        const char32_t ch = At(x, y).ch;
        AppendCharacter(text, ch);
        if (CharWidth(ch) == 2) {
            ++x; // the covered half
        }
    }
    return text;
}

} // namespace platform::ui
