#include "controls/edit_layout.h"

#include "win/painter.h"
#include "win/utf16.h"

namespace platform::ui {
namespace {

int UnitsToColumns(int units) {
    return (units + 2) / 4;
}

} // namespace

void EditLayout::SetTabStops(const std::vector<int>& dialogUnits) {
    stops_.clear();
    for (int stop : dialogUnits) {
        if (stop > 0 && (stops_.empty() || stop > stops_.back())) {
            stops_.push_back(stop);
        }
    }
    if (stops_.empty()) {
        stops_.push_back(32);
    }
}

int EditLayout::NextTabStop(int column) const {
    const int units = column * 4;
    for (int stop : stops_) {
        if (stop > units && UnitsToColumns(stop) > column) {
            return UnitsToColumns(stop);
        }
    }
    const int last = stops_.back();
    const int interval = stops_.size() > 1 ? last - stops_[stops_.size() - 2] : last;
    int stop = last;
    while (UnitsToColumns(stop) <= column) {
        stop += interval;
    }
    return UnitsToColumns(stop);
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
