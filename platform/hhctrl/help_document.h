// A help page as blocks of styled text: what the renderer lays out at any width.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::hhctrl {

enum TextStyle : std::uint8_t {
    kStylePlain = 0,
    kStyleStrong = 1,   // b, strong, th, dt
    kStyleEmphasis = 2, // i, em, var, cite
    kStyleCode = 4,     // code, kbd, samp, tt, pre
    kStyleHeading = 8,
    kStyleLink = 16,
};

// A piece of text in one style; "\n" inside it is a line break of the page (br).
struct TextRun {
    std::u32string text;
    std::uint8_t style = kStylePlain;
    int link = -1; // index into HelpDocument::links, -1 outside links
};

struct TableCell {
    std::vector<TextRun> runs;
    bool header = false;
};

struct TableRow {
    std::vector<TableCell> cells;
};

struct Block {
    enum class Kind { Paragraph, Heading, ListItem, Preformatted, Rule, Table };
    Kind kind = Kind::Paragraph;
    int level = 0;         // heading: 1 to 6
    int indent = 0;        // nesting depth: lists, definitions, quotations
    std::u32string marker; // list item: "* ", "1. "
    bool compact = false;  // list items and definitions: no blank line between them
    std::vector<TextRun> runs;
    std::vector<TableRow> rows;          // table only
    std::vector<std::u32string> anchors; // names (a name, an id) that lead to this block
};

struct HelpDocument {
    std::u32string title;
    std::vector<Block> blocks;
    std::vector<std::u32string> links; // each link's target, as the page wrote it
};

} // namespace platform::hhctrl
