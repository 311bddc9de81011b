// Painting an edit control and keeping its caret in view.
#pragma once

#include "controls/edit_state.h"
#include "core/window_object.h"
#include "win/painter.h"

#include <string_view>

namespace platform::ui {

class EditView {
public:
    EditView(const WindowObject& window, EditState& state);

    void Paint(Painter& painter, bool focused) const;
    // Scrolls so that the caret is visible.
    void ScrollToCaret();
    // The place in the text under a client point.
    std::size_t IndexAt(POINT point) const;
    int LineCount() const;
    int PageLines() const;

private:
    struct Line {
        std::size_t start;
        std::size_t end;
    };
    Line LineAt(int number) const;
    int LineOf(std::size_t index) const;
    RECT TextArea() const;
    bool Framed() const;
    CellStyle BaseStyle() const;
    void PaintLine(Painter& painter, int row, const Line& line, bool focused) const;

    const WindowObject& window_;
    EditState& state_;
    bool multiline_;
};

} // namespace platform::ui
