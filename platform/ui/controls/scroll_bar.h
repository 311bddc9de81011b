// A vertical scroll bar one column wide: arrows at both ends, a track and a thumb whose
// place and length show which part of the content is in view.
#pragma once

#include "platform/painter.h"

namespace platform::ui {

struct ScrollBar {
    int x;       // column
    int top;     // first row
    int height;  // rows, arrows included
    int first;   // first line in view
    int visible; // lines in view
    int total;   // lines in all

    enum class Hit { None, LineUp, LineDown, PageUp, PageDown, Thumb };

    void Paint(Painter& painter, const CellStyle& style) const;
    Hit HitAt(int row) const;
    // The first line that puts the thumb at `row` (for a click on the thumb or track).
    int LineAt(int row) const;
    // The first line in view after a click at `row`: a line on the arrows, a page on the
    // track, the thumb's place on the thumb; not yet held within the content.
    int FirstAfterClick(int row) const;

private:
    int TrackRows() const { return height - 2; }
    void Thumb(int& start, int& length) const;
};

} // namespace platform::ui
