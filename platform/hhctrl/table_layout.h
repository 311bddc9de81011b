// Lays a table out as a grid of text: columns side by side, separated by " | ", a rule
// under the heading row, and rules between rows when any row takes several lines.
#pragma once

#include "help_document.h"
#include "line_wrap.h"

#include <vector>

namespace platform::hhctrl {

// `width` is the room for the whole table. Columns get their natural width when it fits;
// otherwise each gets at least its longest word where possible and the rest of the room in
// proportion to what its text needs beyond that. Link occurrences are numbered from
// `nextOccurrence` on, cell by cell in reading order.
std::vector<GlyphLine> LayoutTable(const Block& table, int width, int& nextOccurrence);

} // namespace platform::hhctrl
