#include "controls/edit_view.h"

#include "system/theme.h"
#include "text/utf16.h"
#include "win/controls.h"

#include <algorithm>

namespace platform::ui {

EditView::EditView(const WindowObject& window, EditState& state)
    : window_(window), state_(state), multiline_((window.style & ES_MULTILINE) != 0) {}

bool EditView::Framed() const {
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
    return r;
}

int EditView::PageLines() const {
    const RECT area = TextArea();
    return std::max<int>(1, area.bottom - area.top);
}

int EditView::LineCount() const {
    if (!multiline_) {
        return 1;
    }
    int lines = 1;
    const std::wstring& text = state_.model.text();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' ||
            (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n'))) {
            ++lines;
        }
    }
    return lines;
}

EditView::Line EditView::LineAt(int number) const {
    const EditModel& model = state_.model;
    if (!multiline_) {
        return Line{0, model.text().size()};
    }
    std::size_t start = 0;
    for (int n = 0; n < number; ++n) {
        const std::size_t end = model.LineEnd(start);
        if (end >= model.text().size()) {
            return Line{model.text().size(), model.text().size()};
        }
        start = end + ((model.text()[end] == L'\r' && end + 1 < model.text().size() &&
                        model.text()[end + 1] == L'\n')
                           ? 2
                           : 1);
    }
    return Line{start, model.LineEnd(start)};
}

int EditView::LineOf(std::size_t index) const {
    if (!multiline_) {
        return 0;
    }
    int line = 0;
    const std::wstring& text = state_.model.text();
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (text[i] == L'\n' ||
            (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n'))) {
            ++line;
        }
    }
    return line;
}

void EditView::ScrollToCaret() {
    const RECT area = TextArea();
    const int width = std::max<int>(1, area.right - area.left);
    const std::size_t caret = state_.model.caret();
    const int line = LineOf(caret);
    const Line l = LineAt(line);
    const std::wstring_view text(state_.model.text());
    const int column =
        state_.layout.ColumnOf(text.substr(l.start, l.end - l.start), caret - l.start);
    if (column < state_.firstColumn) {
        state_.firstColumn = column;
    } else if (column >= state_.firstColumn + width) {
        state_.firstColumn = column - width + 1;
    }
    if (line < state_.firstLine) {
        state_.firstLine = line;
    } else if (line >= state_.firstLine + PageLines()) {
        state_.firstLine = line - PageLines() + 1;
    }
}

std::size_t EditView::IndexAt(POINT point) const {
    const RECT area = TextArea();
    const int line = multiline_ ? state_.firstLine + std::max<int>(0, point.y - area.top) : 0;
    const Line l = LineAt(std::min(line, LineCount() - 1));
    const std::wstring_view text(state_.model.text());
    const int column = state_.firstColumn + std::max<int>(0, point.x - area.left);
    return l.start + state_.layout.IndexAt(text.substr(l.start, l.end - l.start), column);
}

CellStyle EditView::BaseStyle() const {
    if ((window_.style & WS_DISABLED) != 0) {
        return theme::kFieldDisabled;
    }
    return (window_.style & ES_READONLY) != 0 ? theme::kFieldReadOnly : theme::kField;
}

void EditView::PaintLine(Painter& painter, int row, const Line& line, bool focused) const {
    const RECT area = TextArea();
    const CellStyle base = BaseStyle();
    const bool showSelection = focused || (window_.style & ES_NOHIDESEL) != 0;
    const std::wstring_view text(state_.model.text());
    const std::wstring_view content = text.substr(line.start, line.end - line.start);
    int column = 0;
    for (std::size_t i = 0; i < content.size();) {
        const std::size_t at = line.start + i;
        char32_t ch = DecodeNext(content, i);
        const bool tab = ch == U'\t';
        const int next = tab ? state_.layout.NextTabStop(column) : column + CharWidth(ch);
        const bool selected = showSelection && at >= state_.model.selectionStart() &&
                              at < state_.model.selectionEnd();
        const CellStyle style = selected ? theme::kSelectedText : base;
        const int x = area.left + column - state_.firstColumn;
        if (x >= area.right) {
            break;
        }
        if (x >= area.left) {
            std::wstring shown;
            if (tab) {
                shown.assign(static_cast<std::size_t>(next - column), L' ');
            } else {
                AppendCharacter(shown, ch);
            }
            painter.Text(x, row, shown, style, area.right - x);
        }
        column = next;
    }
}

void EditView::Paint(Painter& painter, bool focused) const {
    const RECT whole{0, 0, window_.rect.right - window_.rect.left,
                     window_.rect.bottom - window_.rect.top};
    const RECT area = TextArea();
    if (Framed()) {
        painter.Frame(whole, FrameKind::Single, focused ? theme::kFrame : theme::kText);
    }
    painter.Fill(area, BaseStyle());
    for (int row = area.top; row < area.bottom; ++row) {
        const int number = state_.firstLine + row - area.top;
        if (number >= LineCount()) {
            break;
        }
        PaintLine(painter, row, LineAt(number), focused);
    }
    if (focused) {
        const std::size_t caret = state_.model.caret();
        const int line = LineOf(caret);
        const Line l = LineAt(line);
        const std::wstring_view text(state_.model.text());
        const int column =
            state_.layout.ColumnOf(text.substr(l.start, l.end - l.start), caret - l.start);
        const int x = area.left + column - state_.firstColumn;
        const int y = area.top + line - state_.firstLine;
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) {
            painter.SetCursor(x, y);
        }
    }
}

} // namespace platform::ui
