// The lines an edit control shows. A multi-line edit breaks its text at line breaks (CR LF,
// LF or a lone CR) and, when it wraps, where a line would pass the width, at a word boundary
// as far as there is one (wrapping/line_breaks.h); a single-line edit shows its whole text as one
// line. Each line starts at column 0, and its tab stops count from there.
#pragma once

#include "controls/edit_layout.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::ui {

class EditLines {
public:
    struct Line {
        std::size_t start;
        std::size_t end; // the line's break, or the next line's start where it wraps
        bool wrapped;    // the next line goes on without a break in the text
    };
    struct Place {
        std::size_t index;
        bool endsLine; // the end of a wrapped line, not the start of the next
    };

    // `wrapWidth` 0 or less: no wrapping. Keeps `text` and `layout` by reference.
    EditLines(std::wstring_view text, const EditLayout& layout, bool multiline, int wrapWidth);

    int Count() const { return static_cast<int>(lines_.size()); }
    // Line `number`, held within the lines.
    const Line& At(int number) const;
    std::wstring_view TextOf(const Line& line) const;
    int LineOf(Place place) const;
    int ColumnOf(Place place) const;
    // The place at `column` of line `number`: the character that covers the column, or the
    // line's end.
    Place PlaceAt(int number, int column) const;

private:
    void AddWrapped(std::size_t start, std::size_t end, int width);

    std::wstring_view text_;
    const EditLayout& layout_;
    std::vector<Line> lines_;
};

} // namespace platform::ui
