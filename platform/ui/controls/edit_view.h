// An edit control's lines on its window: painting, the caret kept in view, and the places
// under points and above or below the caret. A multi-line edit without ES_AUTOHSCROLL (or
// WS_HSCROLL) wraps its lines at the width of its text area and never scrolls sideways; one
// with WS_VSCROLL shows a scroll bar when its lines do not all fit.
#pragma once

#include "controls/edit_lines.h"
#include "controls/edit_state.h"
#include "controls/scroll_bar.h"
#include "core/window_object.h"
#include "platform/painter.h"

#include <optional>

namespace platform::ui {

class EditView {
public:
    // Keeps the first line in view within the lines, which change with the width.
    EditView(const WindowObject& window, EditState& state);

    void Paint(Painter& painter, bool focused) const;
    // Scrolls so that the caret is visible.
    void ScrollToCaret();
    // Scrolls to `firstLine`, held within the lines.
    void ScrollTo(int firstLine);
    // The place in the text under a client point.
    EditLines::Place PlaceAt(POINT point) const;
    // Moves the caret `count` lines down (up when negative), to the same column.
    void MoveByLines(int count, bool extend);
    // Moves the caret to the start or the end of its line.
    void MoveToLineEdge(bool end, bool extend);
    int LineCount() const { return lines_.Count(); }
    int PageLines() const;
    std::optional<ScrollBar> Bar() const;

private:
    EditLines MakeLines();
    EditLines::Place Caret() const;
    int LastFirstLine() const;
    RECT TextArea() const;
    bool Framed() const;
    bool WantsBar(const EditLines& lines) const;
    CellStyle BaseStyle() const;
    void PaintLine(Painter& painter, int row, const EditLines::Line& line, bool focused) const;
    void PaintCaret(Painter& painter) const;

    const WindowObject& window_;
    EditState& state_;
    bool multiline_;
    bool wraps_;
    bool barColumn_ = false; // the bar takes the text area's last column
    EditLines lines_;
};

} // namespace platform::ui
