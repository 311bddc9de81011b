/*
 * Paints the visible part of a laid-out page cell by cell, reading the viewer without changing it.
 * PaintPage clears the area, draws one page line per row from the viewer's top line, then puts the
 * scroll bar over the last column. Each character's style bits become a cell style, and the cells
 * of the marked link are reversed on top of that.
 */
#include "help_page_painter.h"

#include <algorithm>

namespace platform::hhctrl {

namespace {

using platform::ui::CellStyle;
using platform::ui::Colour;

constexpr CellStyle kText{Colour::Black, Colour::White, platform::ui::kAttrNone};
constexpr CellStyle kTrack{Colour::Blue, Colour::Cyan, platform::ui::kAttrNone};
constexpr CellStyle kThumb{Colour::Blue, Colour::Cyan, platform::ui::kAttrReverse};

// The order of the tests decides the colour: a later one overwrites fg, so code inside a heading
// is magenta, and a link is blue even inside code. Attributes add up instead, so a strong link is
// both bold and underlined.
CellStyle StyleOf(std::uint8_t style, bool marked) {
    CellStyle cell = kText;
    if ((style & (kStyleStrong | kStyleHeading)) != 0) {
        cell.attrs |= platform::ui::kAttrBold;
    }
    if ((style & kStyleHeading) != 0) {
        cell.fg = Colour::Blue;
    }
    if ((style & kStyleCode) != 0) {
        cell.fg = Colour::Magenta;
    }
    if ((style & (kStyleEmphasis | kStyleLink)) != 0) {
        cell.attrs |= platform::ui::kAttrUnderline;
    }
    if ((style & kStyleLink) != 0) {
        cell.fg = Colour::Blue;
    }
    if (marked) {
        cell.attrs |= platform::ui::kAttrReverse;
    }
    return cell;
}

bool IsMarked(const RenderedPage& page, int occurrence, int line, int column) {
    if (occurrence < 0) {
        return false;
    }
    // One occurrence may have several spans, for instance one on each line it runs over, so all
    // are searched. A span's end is exclusive.
    return std::any_of(page.spans.begin(), page.spans.end(), [&](const LinkSpan& span) {
        return span.occurrence == occurrence && span.line == line && column >= span.begin &&
               column < span.end;
    });
}

void PaintLine(platform::ui::Painter& painter, const HelpViewer& viewer, int line, int row,
               int columns) {
    const PageLine& text = viewer.Page().lines[static_cast<std::size_t>(line)];
    int column = 0;
    for (std::size_t i = 0; i < text.text.size() && column < columns; ++i) {
        const char32_t ch = text.text[i];
        const int width = platform::ui::CharWidth(ch);
        const bool marked = IsMarked(viewer.Page(), viewer.Selected(), line, column);
        const CellStyle style = StyleOf(text.styles[i], marked);
        painter.Put(kPageMargin + column, row, ch, style);
        // A double-width character takes two cells; the second gets a space in the same style, so
        // underline and reverse run on unbroken.
        if (width == 2) {
            painter.Put(kPageMargin + column + 1, row, U' ', style);
        }
        column += width;
    }
}

void PaintScrollBar(platform::ui::Painter& painter, const HelpViewer& viewer, int x, int height) {
    const int lines = static_cast<int>(viewer.Page().lines.size());
    if (lines <= height || height <= 0) {
        return;
    }
    // With 100 lines in 20 rows the thumb is 20 * 20 / 100 = 4 rows. At the last top, 80, its
    // position is 80 * 16 / 80 = 16, so it ends exactly on the bottom row. Very long pages still
    // get a thumb of one row.
    const int thumb = std::max(1, height * height / lines);
    const int position = viewer.Top() * (height - thumb) / std::max(1, lines - height);
    for (int row = 0; row < height; ++row) {
        const bool inThumb = row >= position && row < position + thumb;
        painter.Put(x, row, inThumb ? U' ' : U'\u2591', inThumb ? kThumb : kTrack);
    }
}

} // namespace

void PaintPage(platform::ui::Painter& painter, const HelpViewer& viewer, int width, int height) {
    painter.Fill(RECT{0, 0, width, height}, kText);
    const int columns = TextColumns(width);
    const int lines = static_cast<int>(viewer.Page().lines.size());
    for (int row = 0; row < height && viewer.Top() + row < lines; ++row) {
        PaintLine(painter, viewer, viewer.Top() + row, row, columns);
    }
    PaintScrollBar(painter, viewer, width - 1, height);
}

} // namespace platform::hhctrl
