/*
 * Turns a table block into lines of text and hands them to a sink. Cells are flattened to glyphs
 * first, then measured to choose one width for each column, and each row is wrapped to those
 * widths and padded into a grid. The widths depend on all cells, so no line goes out before the
 * whole table has been read. The occurrence counter is advanced while flattening, so the caller's
 * later blocks carry on the numbering.
 */
#include "table_layout.h"

#include <algorithm>
#include <numeric>

namespace platform::hhctrl {

namespace {

constexpr std::u32string_view kColumnSeparator = U" | ";
constexpr std::u32string_view kRuleJoin = U"-+-";
// The length of both strings above. The width sums rely on all three agreeing, and the plus signs
// of a rule then line up with the bars.
constexpr int kSeparatorWidth = 3;
// Cells beyond this many in a row join the last column, so that no page can make a grid
// of absurd width.
constexpr std::size_t kMaxColumns = 32;

using CellText = std::vector<Glyph>;
using RowText = std::vector<CellText>;

void AppendGlyphs(GlyphLine& line, std::u32string_view text) {
    for (const char32_t c : text) {
        line.push_back({c});
    }
}

std::vector<RowText> FlattenCells(const Block& table, int& nextOccurrence) {
    std::vector<RowText> rows;
    for (const TableRow& row : table.rows) {
        RowText cells;
        for (const TableCell& cell : row.cells) {
            CellText text = FlattenRuns(cell.runs, nextOccurrence);
            // In a row of 34 cells the last two are appended to the 32nd, each after a blank, so
            // their text is kept and occurrences are still numbered in reading order.
            if (cells.size() < kMaxColumns) {
                cells.push_back(std::move(text));
                continue;
            }
            cells.back().push_back({' '});
            cells.back().insert(cells.back().end(), text.begin(), text.end());
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

struct ColumnNeeds {
    std::vector<int> natural; // the widest line of text
    std::vector<int> minimum; // the longest word
};

ColumnNeeds MeasureColumns(const std::vector<RowText>& rows, std::size_t columns) {
    // Starting at 1 keeps a column without any text one wide.
    ColumnNeeds needs{std::vector<int>(columns, 1), std::vector<int>(columns, 1)};
    for (const RowText& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            needs.natural[c] = std::max(needs.natural[c], NaturalWidth(row[c]));
            needs.minimum[c] = std::max(needs.minimum[c], LongestWord(row[c]));
        }
    }
    for (std::size_t c = 0; c < columns; ++c) {
        // With the minimum held to the natural width, the differences taken in ShareTheRest cannot
        // be negative.
        needs.minimum[c] = std::min(needs.minimum[c], needs.natural[c]);
    }
    return needs;
}

// Columns that need no more than an even share of what is left get all they need, so that
// a narrow column of labels is never wrapped to make room for a wide one.
std::vector<bool> GiveNarrowColumnsTheirWidth(const ColumnNeeds& needs, std::vector<int>& widths,
                                              int& room) {
    std::vector<bool> fixed(widths.size(), false);
    // Fixing a column can raise the share of the others, so passes repeat until one fixes nothing.
    // With room 40 and natural widths 5, 10 and 60, the share is 13 and fixes the first two; then
    // room and share are 25 and the third stays open.
    for (bool changed = true; changed;) {
        changed = false;
        const auto open = std::count(fixed.begin(), fixed.end(), false);
        if (open == 0) {
            break;
        }
        const int share = room / static_cast<int>(open);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (!fixed[c] && needs.natural[c] <= share) {
                widths[c] = needs.natural[c];
                room -= widths[c];
                fixed[c] = true;
                changed = true;
            }
        }
    }
    return fixed;
}

// The rest: each column its longest word where possible, and what is left in proportion to
// what its text needs beyond that; when even the words do not fit, words get cut.
void ShareTheRest(const ColumnNeeds& needs, const std::vector<bool>& fixed,
                  std::vector<int>& widths, int room) {
    long long minimumSum = 0;
    long long wanted = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (!fixed[c]) {
            minimumSum += needs.minimum[c];
            wanted += needs.natural[c] - needs.minimum[c];
        }
    }
    const long long extra = room - minimumSum;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (fixed[c]) {
            continue;
        }
        // Room 10 for longest words of 8 and 12 gives widths 4 and 6. minimumSum is above zero
        // here, because the caller passes no negative room.
        if (extra < 0) {
            widths[c] = static_cast<int>(std::max(0LL, room * needs.minimum[c] / minimumSum));
        } else {
            // With room 30, minimums 4 and 6 and natural widths 24 and 46, extra is 20 and wanted
            // is 60, so the columns get 4 + 6 and 6 + 13. Rounding down may leave a little room
            // unused but never exceeds it. The test for zero avoids a division by zero.
            const long long more =
                wanted == 0 ? 0 : (needs.natural[c] - needs.minimum[c]) * extra / wanted;
            widths[c] = needs.minimum[c] + static_cast<int>(more);
        }
        // A column of no width could show nothing, so with very little room the table comes out
        // wider than asked.
        widths[c] = std::max(widths[c], 1);
    }
}

std::vector<int> ColumnWidths(const std::vector<RowText>& rows, std::size_t columns, int width) {
    const ColumnNeeds needs = MeasureColumns(rows, columns);
    // The subtraction is unsigned and needs at least one column, which LayoutTable ensures. With
    // many columns the room can turn negative.
    int room = width - kSeparatorWidth * static_cast<int>(columns - 1);
    if (std::accumulate(needs.natural.begin(), needs.natural.end(), 0) <= room) {
        return needs.natural;
    }
    std::vector<int> widths(columns, 1);
    const std::vector<bool> fixed = GiveNarrowColumnsTheirWidth(needs, widths, room);
    ShareTheRest(needs, fixed, widths, std::max(room, 0));
    return widths;
}

void AppendRepeated(GlyphLine& line, char32_t ch, int count) {
    line.insert(line.end(), static_cast<std::size_t>(std::max(count, 0)), Glyph{ch});
}

GlyphLine Rule(const std::vector<int>& widths) {
    GlyphLine line;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (c > 0) {
            AppendGlyphs(line, kRuleJoin);
        }
        AppendRepeated(line, '-', widths[c]);
    }
    return line;
}

// Wraps each cell on its own and joins the pieces side by side. The row is as tall as its tallest
// cell; missing cells and cells that end early are filled with blanks, so the separators stay
// aligned.
std::vector<GlyphLine> LayoutRow(const RowText& row, const std::vector<int>& widths) {
    std::vector<std::vector<GlyphLine>> cellLines;
    std::size_t height = 1;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        cellLines.push_back(c < row.size() ? WrapGlyphs(row[c], widths[c])
                                           : std::vector<GlyphLine>{});
        height = std::max(height, cellLines.back().size());
    }
    const int lineWidth = std::accumulate(widths.begin(), widths.end(), 0) +
                          kSeparatorWidth * static_cast<int>(widths.size() - 1);
    std::vector<GlyphLine> out(height);
    for (std::size_t i = 0; i < height; ++i) {
        GlyphLine& line = out[i];
        line.reserve(static_cast<std::size_t>(lineWidth));
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0) {
                AppendGlyphs(line, kColumnSeparator);
            }
            int used = 0;
            if (i < cellLines[c].size()) {
                line.insert(line.end(), cellLines[c][i].begin(), cellLines[c][i].end());
                used = Columns(cellLines[c][i]);
            }
            AppendRepeated(line, ' ', widths[c] - used);
        }
    }
    return out;
}

bool HasHeaderRow(const Block& table) {
    const auto& first = table.rows.front().cells;
    return std::any_of(first.begin(), first.end(), [](const TableCell& c) { return c.header; });
}

} // namespace

void LayoutTable(const Block& table, int width, int& nextOccurrence, const TableLineSink& sink) {
    // Also protects HasHeaderRow, which looks at the first row without checking that there is one.
    if (table.rows.empty()) {
        return;
    }
    const std::vector<RowText> rows = FlattenCells(table, nextOccurrence);
    std::size_t columns = 1;
    for (const RowText& row : rows) {
        columns = std::max(columns, row.size());
    }
    const std::vector<int> widths = ColumnWidths(rows, columns, width);
    const GlyphLine rule = Rule(widths);
    const bool header = HasHeaderRow(table);
    // Rules go between all rows once any row takes several lines. Until one does, every row
    // is a line of its own, and those are held back until it is known.
    bool tall = false;
    std::vector<GlyphLine> heldBack;
    const auto emitRow = [&](std::size_t r, const std::vector<GlyphLine>& lines) {
        if (r > 0 && (tall || (r == 1 && header))) {
            sink(rule);
        }
        for (const GlyphLine& line : lines) {
            sink(line);
        }
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<GlyphLine> lines = LayoutRow(rows[r], widths);
        if (!tall && lines.size() == 1) {
            heldBack.push_back(std::move(lines.front()));
            continue;
        }
        // Set before the held rows go out so that they get rules too: if row 2 is the first tall
        // one, the output is row 0, rule, row 1, rule, row 2.
        tall = true;
        // Rows are held from row 0 on without gaps, so a position in heldBack is also the row
        // number.
        for (std::size_t h = 0; h < heldBack.size(); ++h) {
            emitRow(h, {heldBack[h]});
        }
        heldBack.clear();
        emitRow(r, lines);
    }
    // Rows are left here only if none was tall; the one rule then possible is the one between a
    // header row and the row after it.
    for (std::size_t h = 0; h < heldBack.size(); ++h) {
        emitRow(h, {heldBack[h]});
    }
}

} // namespace platform::hhctrl
