/*
 * Answers lookups on a finished page: anchor name to line, occurrence number to link or line, and
 * the whole page to plain text. Both occurrence lookups go through firstSpan, whose entries index
 * spans, so the two vectors have to agree.
 */
#include "rendered_page.h"

namespace platform::hhctrl {

namespace {

const LinkSpan* FirstSpan(const RenderedPage& page, int occurrence) {
    if (occurrence < 0 || static_cast<std::size_t>(occurrence) >= page.firstSpan.size()) {
        return nullptr;
    }
    return &page.spans[static_cast<std::size_t>(
        page.firstSpan[static_cast<std::size_t>(occurrence)])];
}

} // namespace

int RenderedPage::AnchorLine(std::u32string_view name) const {
    // When a name occurs twice, the first entry wins.
    for (const auto& [anchor, line] : anchors) {
        if (anchor == name) {
            return line;
        }
    }
    return -1;
}

int RenderedPage::LinkOf(int occurrence) const {
    const LinkSpan* span = FirstSpan(*this, occurrence);
    return span == nullptr ? -1 : span->link;
}

int RenderedPage::FirstLineOf(int occurrence) const {
    const LinkSpan* span = FirstSpan(*this, occurrence);
    return span == nullptr ? -1 : span->line;
}

std::u32string RenderedPage::Text() const {
    std::u32string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u32string_view line = lines[i].text;
        // Spaces alone are cut here; a line of nothing but blanks comes out empty and still keeps
        // its line break.
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        out += line;
        if (i + 1 < lines.size()) {
            out.push_back('\n');
        }
    }
    return out;
}

} // namespace platform::hhctrl
