/*
 * Walks the blocks of a help document in order and writes each one as lines of a page. Place puts
 * in the gap, then the anchors, then hands the block to the code for its kind. The occurrence
 * counter runs on through all blocks, so numbers are not reused within a page. The writer gathers
 * the lines and Run ends by taking the page from it, so a Layout serves one document.
 */
#include "text_layout.h"

#include "line_wrap.h"
#include "page_writer.h"
#include "table_layout.h"

#include <algorithm>

namespace platform::hhctrl {

namespace {

class Layout {
public:
    explicit Layout(int width) : width_(std::max(width, kMinimumLayoutWidth)) {}
    RenderedPage Run(const HelpDocument& document);

private:
    void Place(const Block& block);
    void Heading(const Block& block, int indent);
    void Flow(const Block& block, int indent);
    void Preformatted(const Block& block, int indent);
    void Table(const Block& block, int indent);
    // The indent, kept so that at least half the width is left for text.
    int IndentOf(const Block& block) const;

    int width_;
    int nextOccurrence_ = 0;
    PageWriter writer_;
    // Points into the document's blocks, so it is valid only as long as that document is.
    const Block* previous_ = nullptr;
};

RenderedPage Layout::Run(const HelpDocument& document) {
    for (const Block& block : document.blocks) {
        Place(block);
        previous_ = &block;
    }
    return writer_.Finish();
}

void Layout::Place(const Block& block) {
    // The gap has to come before the anchors, which name the next line written; otherwise they
    // would lead to the empty line.
    if (previous_ != nullptr && !(previous_->compact && block.compact)) {
        writer_.Separate();
    }
    writer_.Anchors(block.anchors);
    const int indent = IndentOf(block);
    switch (block.kind) {
    case Block::Kind::Heading:
        Heading(block, indent);
        break;
    case Block::Kind::Preformatted:
        Preformatted(block, indent);
        break;
    case Block::Kind::Rule:
        writer_.Line(RepeatGlyph('-', width_ - indent), indent);
        break;
    case Block::Kind::Table:
        Table(block, indent);
        break;
    case Block::Kind::Paragraph:
    case Block::Kind::ListItem:
        Flow(block, indent);
        break;
    }
}

void Layout::Heading(const Block& block, int indent) {
    const std::vector<Glyph> glyphs = FlattenRuns(block.runs, nextOccurrence_);
    int widest = 0;
    for (const GlyphLine& line : WrapGlyphs(glyphs, width_ - indent)) {
        writer_.Line(line, indent);
        widest = std::max(widest, Columns(line));
    }
    // The underline is as wide as the widest wrapped line, not as the page.
    if (block.level == 1 || block.level == 2) {
        writer_.Line(RepeatGlyph(block.level == 1 ? '=' : '-', widest, kStyleHeading), indent);
    }
}

void Layout::Flow(const Block& block, int indent) {
    // At width 16 a marker gets at most 4 columns and the indent at most 8, so the text keeps at
    // least 4. A longer marker is cut.
    const int markerWidth = std::min(static_cast<int>(block.marker.size()), width_ / 4);
    const std::vector<Glyph> glyphs = FlattenRuns(block.runs, nextOccurrence_);
    const std::vector<GlyphLine> lines = WrapGlyphs(glyphs, width_ - indent - markerWidth);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GlyphLine line;
        for (int k = 0; k < markerWidth; ++k) {
            line.push_back({i == 0 ? block.marker[static_cast<std::size_t>(k)] : U' '});
        }
        line.insert(line.end(), lines[i].begin(), lines[i].end());
        writer_.Line(line, indent);
    }
}

void Layout::Preformatted(const Block& block, int indent) {
    const std::vector<Glyph> glyphs = FlattenRuns(block.runs, nextOccurrence_);
    const int room = std::max(width_ - indent, 1);
    std::vector<GlyphLine> lines(1);
    int column = 0;
    const auto newLine = [&] {
        lines.emplace_back();
        column = 0;
    };
    for (const Glyph& g : glyphs) {
        if (g.ch == '\n') {
            newLine();
            continue;
        }
        Glyph shown = g;
        int count = 1;
        // Tab stops count from the start of the current output line, after the indent: at column 3
        // a tab gives 5 blanks. The blanks keep the style and link of the tab.
        if (g.ch == '\t') {
            shown.ch = U' ';
            shown.width = 1;
            count = kTabColumns - column % kTabColumns;
        }
        for (int k = 0; k < count; ++k) {
            // The test for column 0 places a glyph wider than the room anyway, instead of leaving
            // an empty line before it.
            if (column > 0 && column + shown.width > room) {
                newLine();
            }
            lines.back().push_back(shown);
            column += shown.width;
        }
    }
    // Line breaks at the end leave no empty lines, but an empty block still writes one line.
    while (lines.size() > 1 && lines.back().empty()) {
        lines.pop_back();
    }
    for (const GlyphLine& line : lines) {
        writer_.Line(line, indent);
    }
}

void Layout::Table(const Block& block, int indent) {
    LayoutTable(block, width_ - indent, nextOccurrence_,
                [&](const GlyphLine& line) { writer_.Line(line, indent); });
}

int Layout::IndentOf(const Block& block) const {
    // At width 80 a block indent of 3 gives 6 columns, and one of 30 is held at 40.
    return std::clamp(block.indent * kIndentColumns, 0, width_ / 2);
}

} // namespace

RenderedPage LayoutDocument(const HelpDocument& document, int width) {
    return Layout(width).Run(document);
}

} // namespace platform::hhctrl
