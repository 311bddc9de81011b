// Lays a help page out as text for a terminal of a given width.
//
// Headings stand out in bold (the first two levels underlined with '=' and '-'), blocks are
// separated by an empty line (list items and definitions are not), lists are indented with
// their markers hanging, pre keeps its lines (cut where they are too long) and tables
// become grids. Widths below a small minimum are laid out at that minimum.
#pragma once

#include "help_document.h"
#include "rendered_page.h"

namespace platform::hhctrl {

inline constexpr int kMinimumLayoutWidth = 16;
inline constexpr int kIndentColumns = 2;
inline constexpr int kTabColumns = 8;

RenderedPage LayoutDocument(const HelpDocument& document, int width);

} // namespace platform::hhctrl
