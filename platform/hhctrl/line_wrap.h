// Breaking styled text into lines of a given width.
#pragma once

#include "help_document.h"

#include <cstdint>
#include <vector>

namespace platform::hhctrl {

// One character as laid out: the columns it takes on the screen (2 for East Asian wide
// characters), its style and which occurrence of a link it belongs to.
struct Glyph {
    char32_t ch;
    std::uint8_t style = kStylePlain;
    int link = -1;
    int occurrence = -1;
    int width = 1;
};
using GlyphLine = std::vector<Glyph>;

// The columns that glyphs take.
int Columns(const GlyphLine& glyphs);

// The runs as one sequence of glyphs. Each run of a link that does not continue the link
// of the run before it starts a new occurrence, numbered from `nextOccurrence` on.
// Characters that take no room (soft hyphens, zero-width marks) are left out.
std::vector<Glyph> FlattenRuns(const std::vector<TextRun>& runs, int& nextOccurrence);

// Greedy wrapping at blanks into lines of at most `width` columns: "\n" ends a line, a blank
// at a break disappears, a word longer than `width` is cut. A no-break space holds words together
// and shows as a blank. Gives at least one line; `width` below 1 counts as 1.
std::vector<GlyphLine> WrapGlyphs(const std::vector<Glyph>& glyphs, int width);

// The columns of the longest line (between "\n"s) and of the longest word.
int NaturalWidth(const std::vector<Glyph>& glyphs);
int LongestWord(const std::vector<Glyph>& glyphs);

// A line of blanks, or of one character, as glyphs.
GlyphLine RepeatGlyph(char32_t ch, int count, std::uint8_t style = kStylePlain);

} // namespace platform::hhctrl
