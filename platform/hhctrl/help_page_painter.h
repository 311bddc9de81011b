// Draws the viewer's page into the help window's text area: the lines from the top shown,
// styled by what they are, the marked link reversed, and a scroll bar in the last column
// when the page is longer than the area.
#pragma once

#include "help_viewer.h"

#include "platform/painter.h"

namespace platform::hhctrl {

// The text starts one column in from the frame; the last column is the scroll bar's.
inline constexpr int kPageMargin = 1;

// The columns the text gets in an area `width` wide.
inline int TextColumns(int width) {
    return width > kPageMargin + 1 ? width - kPageMargin - 1 : 1;
}

void PaintPage(platform::ui::Painter& painter, const HelpViewer& viewer, int width, int height);

} // namespace platform::hhctrl
