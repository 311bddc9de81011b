// Where an edit control's characters fall in columns: tab stops (in dialog units, as
// EM_SETTABSTOPS gives them) for multi-line text, double-width characters, and the
// mapping back from a column to a place in the text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::ui {

class EditLayout {
public:
    // Default stops every 32 dialog units; one value sets the interval; more set each stop
    // (the last interval repeats after them).
    void SetTabStops(const std::vector<int>& dialogUnits);
    void SetExpandTabs(bool expand) { expandTabs_ = expand; }

    // The column at which code unit `index` of `line` starts.
    int ColumnOf(std::wstring_view line, std::size_t index) const;
    // The code unit of `line` at `column` (the character that covers it, or the end).
    std::size_t IndexAt(std::wstring_view line, int column) const;
    // The column after a tab that starts at `column`.
    int NextTabStop(int column) const;
    // The column after character `ch` that starts at `column`.
    int Advance(int column, char32_t ch) const;

private:
    std::vector<int> stops_{32};
    bool expandTabs_ = false;
};

} // namespace platform::ui
