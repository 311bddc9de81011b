// Collects laid-out lines into a page and notes where its links and anchors fall.
#pragma once

#include "line_wrap.h"
#include "rendered_page.h"

#include <string>
#include <vector>

namespace platform::hhctrl {

class PageWriter {
public:
    // Appends a line that starts `indent` columns in.
    void Line(const GlyphLine& glyphs, int indent = 0);
    // An empty line, unless the page is empty or already ends with one.
    void Separate();
    // The anchors lead to the next line written.
    void Anchors(const std::vector<std::u32string>& names);
    int LineCount() const { return static_cast<int>(page_.lines.size()); }
    RenderedPage Finish();

private:
    RenderedPage page_;
};

} // namespace platform::hhctrl
