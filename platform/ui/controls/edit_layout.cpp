/*
 * Lays out one line by walking it from column 0 and asking Advance for the column after each
 * character. ColumnOf and IndexAt make the same walk and stop at an index or at a column, so caret
 * positions and clicked columns agree. SetTabStops fills the list that NextTabStop reads, which
 * matters to that walk only while tabs are expanded.
 */
#include "controls/edit_layout.h"

#include "platform/painter.h"
#include "platform/utf16.h"

#include <algorithm>
#include <climits>

namespace platform::ui {
namespace {

int UnitsToColumns(int units) {
    return (units + 2) / 4;
}

} // namespace

void EditLayout::SetTabStops(const std::vector<int>& dialogUnits) {
    stops_.clear();
    for (int stop : dialogUnits) {
        // Keeps the stops positive and strictly rising, as the binary search and the repeated
        // interval in NextTabStop need: {16, 8, 40} becomes {16, 40}.
        if (stop > 0 && (stops_.empty() || stop > stops_.back())) {
            stops_.push_back(stop);
        }
    }
    if (stops_.empty()) {
        stops_.push_back(32);
    }
}

int EditLayout::NextTabStop(int column) const {
    // A stop is past `column` once it rounds to a later column: from 4 * column + 2 units on.
    const long long first = 4LL * column + 2;
    const auto listed = std::lower_bound(stops_.begin(), stops_.end(), first);
    if (listed != stops_.end()) {
        return UnitsToColumns(*listed);
    }
    // After the list its last interval repeats: the first repetition at or past `first`.
    const long long last = stops_.back();
    // With the single stop 32 and column 8, `first` is 34, so one step of 32 gives 64 units, which
    // is column 16.
    const long long interval = stops_.size() > 1 ? last - stops_[stops_.size() - 2] : last;
    const long long steps = (first - last + interval - 1) / interval;
    return static_cast<int>(std::min<long long>((last + steps * interval + 2) / 4, INT_MAX));
}

int EditLayout::Advance(int column, char32_t ch) const {
    return ch == U'\t' && expandTabs_ ? NextTabStop(column) : column + CharWidth(ch);
}

int EditLayout::ColumnOf(std::wstring_view line, std::size_t index) const {
    int column = 0;
    for (std::size_t i = 0; i < line.size() && i < index;) {
        column = Advance(column, DecodeNext(line, i));
    }
    return column;
}

std::size_t EditLayout::IndexAt(std::wstring_view line, int column) const {
    int at = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const int next = Advance(at, DecodeNext(line, i));
        if (column < next) {
            return start;
        }
        at = next;
    }
    return line.size();
}

} // namespace platform::ui
