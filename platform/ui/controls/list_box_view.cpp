/*
 * Turns a list box's window and model into cells, and client points back into item indexes. No
 * layout is stored: it is worked out afresh from the window's style and rectangle and the model's
 * count and top item, so painting and hit testing agree. Framed decides first, WantsBar builds on
 * it, ItemArea on both, and the row count, the bar, hit testing and painting on ItemArea.
 */
#include "controls/list_box_view.h"

#include "screen/theme.h"
#include "win/controls.h"

namespace platform::ui {

ListBoxView::ListBoxView(const WindowObject& window, const ListModel& model)
    : window_(window), model_(model) {}

bool ListBoxView::Framed() const {
    return (window_.style & WS_BORDER) != 0 && window_.rect.bottom - window_.rect.top >= 3 &&
           window_.rect.right - window_.rect.left >= 4;
}

RECT ListBoxView::ItemArea() const {
    const int width = window_.rect.right - window_.rect.left;
    const int height = window_.rect.bottom - window_.rect.top;
    // With a frame the bar takes over the right frame column, so the items lose no width to it;
    // without one it needs a column of its own.
    if (Framed()) {
        return RECT{1, 1, width - 1, height - 1};
    }
    return RECT{0, 0, WantsBar() ? width - 1 : width, height};
}

int ListBoxView::Rows() const {
    const RECT area = ItemArea();
    return area.bottom > area.top ? area.bottom - area.top : 1;
}

bool ListBoxView::WantsBar() const {
    if ((window_.style & WS_VSCROLL) == 0) {
        return false;
    }
    // Worked out here and not through Rows, since ItemArea calls WantsBar and the two would call
    // each other without end. A framed window 10 rows high shows 8, so the ninth item brings the
    // bar.
    const int height = window_.rect.bottom - window_.rect.top - (Framed() ? 2 : 0);
    return (window_.style & LBS_DISABLENOSCROLL) != 0 || model_.Count() > height;
}

std::optional<ScrollBar> ListBoxView::Bar() const {
    if (!WantsBar()) {
        return std::nullopt;
    }
    const RECT area = ItemArea();
    return ScrollBar{area.right,   area.top, area.bottom - area.top,
                     model_.Top(), Rows(),   model_.Count()};
}

int ListBoxView::ItemAt(POINT point) const {
    const RECT area = ItemArea();
    if (point.x < area.left || point.x >= area.right || point.y < area.top ||
        point.y >= area.bottom) {
        return -1;
    }
    // With item 5 on top and a frame, client row 3 gives 5 + (3 - 1) = 7. A blank row below the
    // last item gives -1.
    const int index = model_.Top() + (point.y - area.top);
    return model_.Valid(index) ? index : -1;
}

void ListBoxView::Paint(Painter& painter, bool focused) const {
    const RECT whole{0, 0, window_.rect.right - window_.rect.left,
                     window_.rect.bottom - window_.rect.top};
    const bool enabled = (window_.style & WS_DISABLED) == 0;
    if (Framed()) {
        painter.Frame(whole, FrameKind::Single, focused ? theme::kFrame : theme::kText);
    }
    const RECT area = ItemArea();
    painter.Fill(area, enabled ? theme::kList : theme::kDisabled);
    for (int row = 0; row < Rows(); ++row) {
        const int index = model_.Top() + row;
        const wchar_t* text = model_.Text(index);
        if (text == nullptr) {
            break;
        }
        const bool selected = model_.IsSelected(index);
        const bool caret = focused && index == model_.Caret();
        CellStyle style = selected ? theme::kListSelected : theme::kList;
        if (caret) {
            style = selected ? theme::kListSelectedCaret : theme::kListCaret;
        }
        // Tested last, so that disabled wins over selection and caret.
        if (!enabled) {
            style = theme::kDisabled;
        }
        const RECT line{area.left, area.top + row, area.right, area.top + row + 1};
        painter.Fill(line, style);
        painter.Text(area.left, area.top + row,
                     std::wstring_view(text, static_cast<std::size_t>(model_.TextLength(index))),
                     style, area.right - area.left);
    }
    // Drawn last, as in a framed list it covers the frame's right edge.
    if (const auto bar = Bar()) {
        bar->Paint(painter, theme::kScrollBar);
    }
}

} // namespace platform::ui
