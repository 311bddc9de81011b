/*
 * Collects finished lines of glyphs into a page and records the screen columns that links cover
 * and the lines that anchors name. Line, Separate and Anchors all work at the current end of the
 * page, so the order of calls decides what an anchor points to. Finish renumbers the links and
 * moves the page out, so it comes last.
 */
#include "page_writer.h"

#include <algorithm>

namespace platform::hhctrl {

void PageWriter::Line(const GlyphLine& glyphs, int indent) {
    const int row = LineCount();
    PageLine line;
    line.text.reserve(glyphs.size() + static_cast<std::size_t>(std::max(indent, 0)));
    line.styles.reserve(line.text.capacity());
    line.text.assign(static_cast<std::size_t>(std::max(indent, 0)), U' ');
    line.styles.assign(line.text.size(), kStylePlain);
    int column = static_cast<int>(line.text.size());
    for (const Glyph& g : glyphs) {
        if (g.occurrence >= 0) {
            // Adjoining glyphs of one occurrence grow a single span. With indent 2, two glyphs of
            // widths 1 and 2 give begin 2 and end 5, though they are two characters of text.
            LinkSpan* last = page_.spans.empty() ? nullptr : &page_.spans.back();
            if (last != nullptr && last->occurrence == g.occurrence && last->line == row &&
                last->end == column) {
                last->end += g.width;
            } else {
                page_.spans.push_back({g.occurrence, g.link, row, column, column + g.width});
            }
        }
        line.text.push_back(g.ch);
        line.styles.push_back(g.style);
        column += g.width;
    }
    page_.lines.push_back(std::move(line));
}

void PageWriter::Separate() {
    if (page_.lines.empty()) {
        return;
    }
    const std::u32string& last = page_.lines.back().text;
    // A last line of blanks alone counts as empty, so repeated calls add no second gap.
    if (std::any_of(last.begin(), last.end(), [](char32_t c) { return c != ' '; })) {
        page_.lines.emplace_back();
    }
}

void PageWriter::Anchors(const std::vector<std::u32string>& names) {
    for (const auto& name : names) {
        page_.anchors.emplace_back(name, LineCount());
    }
}

RenderedPage PageWriter::Finish() {
    // Number the occurrences that show anywhere densely, in the order of the text: a link
    // that holds nothing visible gets no number the user could land on.
    std::vector<int> shown;
    for (const LinkSpan& span : page_.spans) {
        shown.push_back(span.occurrence);
    }
    // Spans of neighbouring table cells alternate when links wrap, so equal numbers may lie apart,
    // and unique needs them sorted. Occurrences 0, 2, 2, 5 become 0, 1, 1, 2, and firstSpan
    // becomes 0, 1, 3.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    page_.firstSpan.assign(shown.size(), -1);
    for (std::size_t i = 0; i < page_.spans.size(); ++i) {
        LinkSpan& span = page_.spans[i];
        span.occurrence = static_cast<int>(
            std::lower_bound(shown.begin(), shown.end(), span.occurrence) - shown.begin());
        int& first = page_.firstSpan[static_cast<std::size_t>(span.occurrence)];
        first = first < 0 ? static_cast<int>(i) : first;
    }
    page_.occurrences = static_cast<int>(shown.size());
    return std::move(page_);
}

} // namespace platform::hhctrl
