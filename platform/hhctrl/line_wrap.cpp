/*
 * Lays out styled runs as lines of glyphs measured in screen columns. FlattenRuns turns the runs
 * into one glyph sequence, which WrapGlyphs cuts at "\n", splits into words and fills into lines
 * greedily. NaturalWidth and LongestWord measure the same sequence without wrapping it.
 */
#include "line_wrap.h"

#include "platform/painter.h"

#include <algorithm>
#include <numeric>

namespace platform::hhctrl {

namespace {

constexpr char32_t kNoBreakSpace = 0xA0;

bool TakesNoRoom(char32_t c) {
    return c == 0xAD || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

bool IsBreak(const Glyph& g) {
    return g.ch == ' ' || g.ch == '\n';
}

// Splits a line (no "\n" in it) into words, each without its blanks.
std::vector<GlyphLine> Words(std::vector<Glyph>::const_iterator begin,
                             std::vector<Glyph>::const_iterator end) {
    std::vector<GlyphLine> words;
    GlyphLine word;
    for (auto it = begin; it != end; ++it) {
        if (it->ch == ' ') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
            continue;
        }
        Glyph shown = *it;
        // Replaced only after the test for blanks above, so it shows as a blank without splitting
        // the word.
        if (shown.ch == kNoBreakSpace) {
            shown.ch = ' ';
        }
        word.push_back(shown);
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// The blank between two words takes the link of both when they belong to the same one, so
// that a link of several words shows as one.
Glyph Separator(const Glyph& before, const Glyph& after) {
    Glyph space{' '};
    if (before.occurrence >= 0 && before.occurrence == after.occurrence) {
        space = before;
        space.ch = ' ';
        // `before` may be a wide glyph of 2 columns; the blank copied from it takes 1.
        space.width = 1;
    }
    return space;
}

// At width 10, words of 4 and 5 columns share a line (4 + 1 + 5 = 10), and a following word of 3
// starts the next.
void WrapParagraph(const std::vector<GlyphLine>& words, int width, std::vector<GlyphLine>& lines) {
    GlyphLine line;
    int column = 0;
    const auto breakLine = [&] {
        lines.push_back(std::move(line));
        line.clear();
        column = 0;
    };
    for (const GlyphLine& word : words) {
        if (!line.empty() && column + 1 + Columns(word) > width) {
            breakLine();
        }
        if (!line.empty()) {
            line.push_back(Separator(line.back(), word.front()));
            ++column;
        }
        for (const Glyph& g : word) {
            // Breaks only inside a word wider than the line: 12 narrow glyphs at width 5 give 5, 5
            // and 2. The test for an empty line lets a 2-column glyph stand alone at width 1
            // instead of producing empty lines.
            if (!line.empty() && column + g.width > width) {
                breakLine();
            }
            line.push_back(g);
            column += g.width;
        }
    }
    // Pushed even when empty, so a paragraph without words remains as a blank line.
    lines.push_back(std::move(line));
}

} // namespace

std::vector<Glyph> FlattenRuns(const std::vector<TextRun>& runs, int& nextOccurrence) {
    std::vector<Glyph> glyphs;
    int previousLink = -1;
    int occurrence = -1;
    for (const TextRun& run : runs) {
        // Links 3, 3, none, 3 give the occurrences 0, 0, -1, 1 when counting starts at 0. The
        // counter belongs to the caller, so numbering can continue over several calls.
        if (run.link >= 0 && run.link != previousLink) {
            occurrence = nextOccurrence++;
        }
        previousLink = run.link;
        for (const char32_t c : run.text) {
            if (!TakesNoRoom(c)) {
                glyphs.push_back({c, run.style, run.link, run.link >= 0 ? occurrence : -1,
                                  platform::ui::CharWidth(c)});
            }
        }
    }
    return glyphs;
}

int Columns(const GlyphLine& glyphs) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0,
                           [](int sum, const Glyph& g) { return sum + g.width; });
}

std::vector<GlyphLine> WrapGlyphs(const std::vector<Glyph>& glyphs, int width) {
    const int columns = std::max(width, 1);
    std::vector<GlyphLine> lines;
    auto lineStart = glyphs.begin();
    // The part after the last "\n" counts as a line as well: "a\n" gives two lines, the second
    // empty, and no glyphs give one empty line.
    for (;;) {
        const auto lineEnd =
            std::find_if(lineStart, glyphs.end(), [](const Glyph& g) { return g.ch == '\n'; });
        WrapParagraph(Words(lineStart, lineEnd), columns, lines);
        if (lineEnd == glyphs.end()) {
            return lines;
        }
        lineStart = lineEnd + 1;
    }
}

// Counts repeated blanks, which wrapping would collapse: "ab  cd" measures 6 here, while
// LongestWord gives 2.
int NaturalWidth(const std::vector<Glyph>& glyphs) {
    int widest = 0;
    int current = 0;
    for (const Glyph& g : glyphs) {
        current = g.ch == '\n' ? 0 : current + g.width;
        widest = std::max(widest, current);
    }
    return widest;
}

int LongestWord(const std::vector<Glyph>& glyphs) {
    int longest = 0;
    int current = 0;
    for (const Glyph& g : glyphs) {
        current = IsBreak(g) ? 0 : current + g.width;
        longest = std::max(longest, current);
    }
    return longest;
}

// A negative count gives an empty line; unclamped, it would turn into a huge size.
GlyphLine RepeatGlyph(char32_t ch, int count, std::uint8_t style) {
    return GlyphLine(static_cast<std::size_t>(std::max(count, 0)), Glyph{ch, style});
}

} // namespace platform::hhctrl
