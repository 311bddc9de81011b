// Lays a table out as a grid of text: columns side by side, separated by " | ", a rule
// under the heading row, and rules between rows when any row takes several lines.
#pragma once

#include "help_document.h"
#include "line_wrap.h"

#include <functional>
#include <vector>

namespace platform::hhctrl {

// Takes each line of a table as it is laid out.
using TableLineSink = std::function<void(const GlyphLine&)>;

// `width` is the room for the whole table. Columns get their natural width when it fits;
// otherwise each gets at least its longest word where possible and the rest of the room in
// proportion to what its text needs beyond that. Link occurrences are numbered from
// `nextOccurrence` on, cell by cell in reading order. The lines go to `sink` row by row, so
// that a large table is never held twice.
void LayoutTable(const Block& table, int width, int& nextOccurrence, const TableLineSink& sink);

} // namespace platform::hhctrl
