/*
 * Cuts the text into index ranges once, in the constructor, and answers later questions about
 * lines and columns from that list. LineOf finds the range that holds a place, and ColumnOf and
 * PlaceAt hand that range's text to the layout to turn an index into a column or back. The ranges
 * point into text owned elsewhere, so they hold only while that text stays unchanged.
 */
#include "controls/edit_lines.h"

#include "wrapping/line_breaks.h"

#include <algorithm>

namespace platform::ui {
namespace {

bool IsBreak(wchar_t c) {
    return c == L'\r' || c == L'\n';
}

} // namespace

EditLines::EditLines(std::wstring_view text, const EditLayout& layout, bool multiline,
                     int wrapWidth)
    : text_(text), layout_(layout) {
    if (!multiline) {
        lines_.push_back(Line{0, text.size(), false});
        return;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && !IsBreak(text[end])) {
            ++end;
        }
        AddWrapped(start, end, wrapWidth);
        // Tested after the line is added, so empty text gives one empty line and "a" followed by
        // CR LF gives two, the second empty.
        if (end >= text.size()) {
            return;
        }
        start =
            end + (text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
    }
}

void EditLines::AddWrapped(std::size_t start, std::size_t end, int width) {
    const std::wstring_view line = text_.substr(start, end - start);
    if (width <= 0) {
        lines_.push_back(Line{start, end, false});
        return;
    }
    const ColumnAdvance advance = [this](int column, char32_t ch) {
        return layout_.Advance(column, ch);
    };
    std::size_t from = 0;
    // Runs at least once, so that an empty line between two breaks still gets its entry. Each pass
    // must move `from` forward for the loop to end.
    do {
        const std::size_t next = NextLineStart(line, from, width, advance);
        lines_.push_back(Line{start + from, start + next, next < line.size()});
        from = next;
    } while (from < line.size());
}

const EditLines::Line& EditLines::At(int number) const {
    return lines_[static_cast<std::size_t>(std::clamp(number, 0, Count() - 1))];
}

std::wstring_view EditLines::TextOf(const Line& line) const {
    return text_.substr(line.start, line.end - line.start);
}

int EditLines::LineOf(Place place) const {
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), place.index,
                         [](std::size_t index, const Line& line) { return index < line.start; });
    int number = std::max(0, static_cast<int>(after - lines_.begin()) - 1);
    if (place.endsLine && number > 0 && At(number - 1).wrapped && At(number).start == place.index) {
        --number;
    }
    return number;
}

int EditLines::ColumnOf(Place place) const {
    const Line& line = At(LineOf(place));
    const std::size_t offset = place.index > line.start ? place.index - line.start : 0;
    return layout_.ColumnOf(TextOf(line), offset);
}

EditLines::Place EditLines::PlaceAt(int number, int column) const {
    const Line& line = At(number);
    const std::size_t index = line.start + layout_.IndexAt(TextOf(line), column);
    return Place{index, line.wrapped && index >= line.end};
}

} // namespace platform::ui
