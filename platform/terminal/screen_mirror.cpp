#include "screen_mirror.h"

#include "glyph.h"
#include "platform/painter.h"

#include <algorithm>

namespace platform::terminal {
namespace {

// Markers beyond Unicode, so that no character of a buffer can be mistaken for them.
constexpr char32_t kUnknown = 0x110000; // nothing known about the cell
constexpr char32_t kCovered = 0x110001; // the right half of a character of double width

} // namespace

void ScreenMirror::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    ui::Cell unknown;
    unknown.ch = kUnknown;
    shown_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), unknown);
    shaped_.resize(static_cast<std::size_t>(width_));
}

void ScreenMirror::Shape(std::span<const ui::Cell> wanted) {
    int x = 0;
    while (x < width_) {
        ui::Cell cell = static_cast<std::size_t>(x) < wanted.size() ? wanted[x] : ui::Cell{};
        cell.ch = PrintableCharacter(cell.ch);
        const bool wide = ui::CharWidth(cell.ch) == 2;
        if (wide && x + 1 >= width_) {
            cell.ch = U' ';
        }
        shaped_[x] = cell;
        ++x;
        if (wide && x < width_) {
            cell.ch = kCovered;
            shaped_[x] = cell;
            ++x;
        }
    }
}

int ScreenMirror::UpdateRow(int y, std::span<const ui::Cell> wanted, const CellWriter& write) {
    if (y < 0 || y >= height_) {
        return 0;
    }
    Shape(wanted);
    ui::Cell* shown = shown_.data() + static_cast<std::size_t>(y) * width_;
    int written = 0;
    int nextFree = 0; // the first column not yet written in this update
    for (int x = 0; x < width_; ++x) {
        if (shaped_[x] == shown[x]) {
            continue;
        }
        const int start = shaped_[x].ch == kCovered ? x - 1 : x;
        if (start < nextFree) {
            continue;
        }
        const bool wide = start + 1 < width_ && shaped_[start + 1].ch == kCovered;
        const int width = wide ? 2 : 1;
        write(start, shaped_[start], width);
        written += width;
        nextFree = start + width;
    }
    std::copy(shaped_.begin(), shaped_.end(), shown);
    return written;
}

} // namespace platform::terminal
