// A help page laid out for a width: lines of styled characters and where the links are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::hhctrl {

struct PageLine {
    std::u32string text;
    std::vector<std::uint8_t> styles; // TextStyle bits, one for each character of text
};

// One piece of a link on one line. A link that wraps over lines has a span on each; all
// spans of one place in the text share its occurrence number.
struct LinkSpan {
    int occurrence;
    int link; // index into HelpDocument::links
    int line;
    int begin; // screen columns (a wide character takes two), end exclusive
    int end;
};

struct RenderedPage {
    std::vector<PageLine> lines;
    std::vector<LinkSpan> spans; // in the order of the text
    int occurrences = 0;         // occurrence numbers run from 0 to occurrences - 1
    std::vector<int> firstSpan;  // for each occurrence, the index of its first span
    std::vector<std::pair<std::u32string, int>> anchors; // name and line

    // The line an anchor names; -1 when the page has no such anchor.
    int AnchorLine(std::u32string_view name) const;
    // The link of an occurrence, and the first line it shows on; -1 for none.
    int LinkOf(int occurrence) const;
    int FirstLineOf(int occurrence) const;
    // The whole page as plain text, one line per line, without trailing blanks.
    std::u32string Text() const;
};

} // namespace platform::hhctrl
