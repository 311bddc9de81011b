/*
 * Joins the window's size and style with the edit's state to decide which part of which line
 * appears in which cell. Construction breaks the text into lines and brings the scroll position
 * back within them; scrolling, caret moves, hit tests and painting then all read those lines.
 * Scroll offsets live in the shared state and outlast the view. The lines refer to the model's
 * text, so a new view is needed once the text, the layout or the window's width or style changes.
 */
#include "controls/edit_view.h"

#include "screen/theme.h"
#include "win/controls.h"
#include "platform/utf16.h"

#include <algorithm>

namespace platform::ui {

// MakeLines reads the members before `lines_` and also sets `barColumn_`, so `lines_` has to stay
// the last one declared: a default initializer running later would undo that flag.
EditView::EditView(const WindowObject& window, EditState& state)
    : window_(window), state_(state), multiline_((window.style & ES_MULTILINE) != 0),
      wraps_(multiline_ && (window.style & (ES_AUTOHSCROLL | WS_HSCROLL)) == 0),
      lines_(MakeLines()) {
    state_.firstLine = std::clamp(state_.firstLine, 0, LastFirstLine());
    if (wraps_) {
        state_.firstColumn = 0;
    }
}

EditLines EditView::MakeLines() {
    const auto make = [this] {
        const RECT area = TextArea();
        return EditLines(state_.model.text(), state_.layout, multiline_,
                         wraps_ ? std::max<int>(1, area.right - area.left) : 0);
    };
    EditLines lines = make();
    // Whether a bar is needed is known only after the lines are broken at full width. A frame
    // already has a right border column for the bar, but without one the text gives up a column:
    // an area 20 wide is then broken again at 19. Unwrapped lines do not depend on the width and
    // are kept.
    if (!Framed() && WantsBar(lines)) {
        barColumn_ = true;
        if (wraps_) {
            return make(); // narrower by the bar's column
        }
    }
    return lines;
}

bool EditView::Framed() const {
    // Three cells each way are the least that leave one cell of text inside the border.
    return multiline_ && (window_.style & WS_BORDER) != 0 &&
           window_.rect.bottom - window_.rect.top >= 3 &&
           window_.rect.right - window_.rect.left >= 3;
}

RECT EditView::TextArea() const {
    RECT r{0, 0, window_.rect.right - window_.rect.left, window_.rect.bottom - window_.rect.top};
    if (Framed()) {
        r = RECT{1, 1, r.right - 1, r.bottom - 1};
    } else if (!multiline_) {
        r.bottom = std::min<LONG>(r.bottom, 1); // one line of text
    }
    if (barColumn_ && r.right - r.left > 1) {
        --r.right;
    }
    return r;
}

int EditView::PageLines() const {
    const RECT area = TextArea();
    return std::max<int>(1, area.bottom - area.top);
}

int EditView::LastFirstLine() const {
    return std::max(0, LineCount() - PageLines());
}

bool EditView::WantsBar(const EditLines& lines) const {
    return multiline_ && (window_.style & WS_VSCROLL) != 0 && lines.Count() > PageLines();
}

std::optional<ScrollBar> EditView::Bar() const {
    if (!WantsBar(lines_)) {
        return std::nullopt;
    }
    const RECT area = TextArea();
    // `area.right` is one past the text: the right border of a framed window, or the column that
    // TextArea gave up.
    return ScrollBar{area.right,       area.top,    area.bottom - area.top,
                     state_.firstLine, PageLines(), LineCount()};
}

EditLines::Place EditView::Caret() const {
    return EditLines::Place{state_.model.caret(), state_.model.CaretEndsLine()};
}

void EditView::ScrollToCaret() {
    const RECT area = TextArea();
    const int line = lines_.LineOf(Caret());
    if (!wraps_) {
        const int width = std::max<int>(1, area.right - area.left);
        const int column = lines_.ColumnOf(Caret());
        if (column < state_.firstColumn) {
            state_.firstColumn = column;
        } else if (column >= state_.firstColumn + width) {
            state_.firstColumn = column - width + 1;
        }
        if (!multiline_) {
            // A single line keeps as much of its text in view as fits: after a deletion it
            // slides right until the field is full (the caret's cell after the end included)
            // or its start shows.
            const int end = lines_.ColumnOf(EditLines::Place{state_.model.text().size(), false});
            // A text 12 columns long in a field of 10 needs 13 cells with the caret's, so the view
            // starts at column 3 at most.
            state_.firstColumn = std::min(state_.firstColumn, std::max(0, end + 1 - width));
        }
    }
    if (line < state_.firstLine) {
        state_.firstLine = line;
    } else if (line >= state_.firstLine + PageLines()) {
        state_.firstLine = line - PageLines() + 1;
    }
}

void EditView::ScrollTo(int firstLine) {
    state_.firstLine = std::clamp(firstLine, 0, LastFirstLine());
}

EditLines::Place EditView::PlaceAt(POINT point) const {
    const RECT area = TextArea();
    // Points above or left of the area count as its first row or column; a row below the text
    // gives a number past the end, which EditLines holds to the last line.
    const int line = multiline_ ? state_.firstLine + std::max<int>(0, point.y - area.top) : 0;
    const int column = state_.firstColumn + std::max<int>(0, point.x - area.left);
    return lines_.PlaceAt(line, column);
}

void EditView::MoveByLines(int count, bool extend) {
    const int line = lines_.LineOf(Caret());
    const int target = line + count;
    if (target < 0 || target >= LineCount()) {
        // Past the first or last line: to the start or end of the text.
        state_.model.MoveTo(target < 0 ? 0 : state_.model.text().size(), extend);
        return;
    }
    const EditLines::Place place = lines_.PlaceAt(target, lines_.ColumnOf(Caret()));
    state_.model.MoveTo(place.index, extend, place.endsLine);
}

void EditView::MoveToLineEdge(bool end, bool extend) {
    const EditLines::Line& line = lines_.At(lines_.LineOf(Caret()));
    // On a wrapped line the end is also the next line's start, so without the flag the caret would
    // show one row lower. A line that ends at a break needs no flag, since the next one starts
    // after the break.
    state_.model.MoveTo(end ? line.end : line.start, extend, end && line.wrapped);
}

CellStyle EditView::BaseStyle() const {
    // Tested first, so a field both disabled and read-only looks disabled.
    if ((window_.style & WS_DISABLED) != 0) {
        return theme::kFieldDisabled;
    }
    return (window_.style & ES_READONLY) != 0 ? theme::kFieldReadOnly : theme::kField;
}

void EditView::PaintLine(Painter& painter, int row, const EditLines::Line& line,
                         bool focused) const {
    const RECT area = TextArea();
    const CellStyle base = BaseStyle();
    const bool showSelection = focused || (window_.style & ES_NOHIDESEL) != 0;
    const std::wstring_view content = lines_.TextOf(line);
    int column = 0;
    for (std::size_t i = 0; i < content.size();) {
        // Taken before DecodeNext moves `i` on, so a surrogate pair is tested against the
        // selection by its first half.
        const std::size_t at = line.start + i;
        const char32_t ch = DecodeNext(content, i);
        const int next = state_.layout.Advance(column, ch);
        const bool selected = showSelection && at >= state_.model.selectionStart() &&
                              at < state_.model.selectionEnd();
        const int x = area.left + column - state_.firstColumn;
        if (x >= area.right) {
            break;
        }
        // Characters scrolled off to the left are not drawn but still advance `column`, on which
        // later tab stops and positions depend.
        if (x >= area.left) {
            std::wstring shown;
            if (ch == U'\t') {
                // Spaces let the selection colour cover the whole tab: from column 3 to a stop at
                // 8, five cells.
                shown.assign(static_cast<std::size_t>(next - column), L' ');
            } else {
                AppendCharacter(shown, ch);
            }
            painter.Text(x, row, shown, selected ? theme::kSelectedText : base, area.right - x);
        }
        column = next;
    }
}

void EditView::PaintCaret(Painter& painter) const {
    const RECT area = TextArea();
    int x = area.left + lines_.ColumnOf(Caret()) - state_.firstColumn;
    const int y = area.top + lines_.LineOf(Caret()) - state_.firstLine;
    if (wraps_) {
        x = std::min<int>(x, area.right - 1); // after blanks that hang past the edge
    }
    // A caret scrolled out of the area leaves the painter's cursor as it was.
    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) {
        painter.SetCursor(x, y);
    }
}

void EditView::Paint(Painter& painter, bool focused) const {
    const RECT whole{0, 0, window_.rect.right - window_.rect.left,
                     window_.rect.bottom - window_.rect.top};
    const RECT area = TextArea();
    if (Framed()) {
        painter.Frame(whole, FrameKind::Single, focused ? theme::kFrame : theme::kText);
    }
    // Comes before the lines, because PaintLine writes only cells that hold characters and leaves
    // the rest of each row to this fill.
    painter.Fill(area, BaseStyle());
    for (int row = area.top; row < area.bottom; ++row) {
        const int number = state_.firstLine + row - area.top;
        if (number >= LineCount()) {
            break;
        }
        PaintLine(painter, row, lines_.At(number), focused);
    }
    // Drawn after the frame, whose right border it covers on a framed window.
    if (const auto bar = Bar()) {
        bar->Paint(painter, theme::kScrollBar);
    }
    if (focused) {
        PaintCaret(painter);
    }
}

} // namespace platform::ui
