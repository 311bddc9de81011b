// The look of a list box: a frame when it has WS_BORDER and room for one, the items, and a
// scroll bar (WS_VSCROLL) when they do not all fit.
#pragma once

#include "controls/list_model.h"
#include "controls/scroll_bar.h"
#include "core/window_object.h"
#include "platform/painter.h"

#include <optional>

namespace platform::ui {

class ListBoxView {
public:
    ListBoxView(const WindowObject& window, const ListModel& model);

    // The rows that show items, in client coordinates.
    RECT ItemArea() const;
    int Rows() const;
    // The item index at a client point; -1 outside the items.
    int ItemAt(POINT point) const;
    std::optional<ScrollBar> Bar() const;
    void Paint(Painter& painter, bool focused) const;

private:
    bool Framed() const;
    bool WantsBar() const;

    const WindowObject& window_;
    const ListModel& model_;
};

} // namespace platform::ui
