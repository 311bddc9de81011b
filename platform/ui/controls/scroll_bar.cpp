/*
 * Maps between lines of content and rows of the bar. Thumb gives the thumb's place within the
 * track, counted from the row below the upper arrow; Paint draws from it and HitAt tests against
 * it, so a click meets what is shown. FirstAfterClick turns a hit into a new first line and
 * changes nothing itself.
 */
#include "controls/scroll_bar.h"

#include <algorithm>

namespace platform::ui {

void ScrollBar::Thumb(int& start, int& length) const {
    const int track = TrackRows();
    // Content that fits gets a thumb filling the whole track.
    if (total <= visible || total <= 0 || track <= 0) {
        start = 0;
        length = std::max(track, 0);
        return;
    }
    length = std::clamp(track * visible / total, 1, track);
    const int range = total - visible;
    start = range > 0 ? (track - length) * first / range : 0;
}

void ScrollBar::Paint(Painter& painter, const CellStyle& style) const {
    if (height < 2) {
        return;
    }
    painter.Put(x, top, U'▲', style);
    painter.Put(x, top + height - 1, U'▼', style);
    int start = 0;
    int length = 0;
    Thumb(start, length);
    for (int row = 0; row < TrackRows(); ++row) {
        const bool thumb = row >= start && row < start + length;
        painter.Put(x, top + 1 + row, thumb ? U'█' : U'░', style);
    }
}

ScrollBar::Hit ScrollBar::HitAt(int row) const {
    if (row < top || row >= top + height || height < 2) {
        return Hit::None;
    }
    if (row == top) {
        return Hit::LineUp;
    }
    if (row == top + height - 1) {
        return Hit::LineDown;
    }
    int start = 0;
    int length = 0;
    Thumb(start, length);
    const int track = row - top - 1;
    if (track < start) {
        return Hit::PageUp;
    }
    return track >= start + length ? Hit::PageDown : Hit::Thumb;
}

int ScrollBar::LineAt(int row) const {
    const int track = TrackRows();
    // Also keeps the divisor below from being 0.
    if (track <= 1 || total <= visible) {
        return 0;
    }
    const int at = std::clamp(row - top - 1, 0, track - 1);
    return (total - visible) * at / (track - 1);
}

int ScrollBar::FirstAfterClick(int row) const {
    switch (HitAt(row)) {
    case Hit::LineUp:
        return first - 1;
    case Hit::LineDown:
        return first + 1;
    case Hit::PageUp:
        return first - visible;
    case Hit::PageDown:
        return first + visible;
    case Hit::Thumb:
        return LineAt(row);
    case Hit::None:
        break;
    }
    return first;
}

} // namespace platform::ui
