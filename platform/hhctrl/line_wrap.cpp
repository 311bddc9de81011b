#include "line_wrap.h"

#include <algorithm>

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
    }
    return space;
}

void WrapParagraph(const std::vector<GlyphLine>& words, std::size_t width,
                   std::vector<GlyphLine>& lines) {
    GlyphLine line;
    for (const GlyphLine& word : words) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) {
            line.push_back(Separator(line.back(), word.front()));
        }
        for (const Glyph& g : word) {
            if (line.size() == width) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line.push_back(g);
        }
    }
    lines.push_back(std::move(line));
}

} // namespace

std::vector<Glyph> FlattenRuns(const std::vector<TextRun>& runs, int& nextOccurrence) {
    std::vector<Glyph> glyphs;
    int previousLink = -1;
    int occurrence = -1;
    for (const TextRun& run : runs) {
        if (run.link >= 0 && run.link != previousLink) {
            occurrence = nextOccurrence++;
        }
        previousLink = run.link;
        for (const char32_t c : run.text) {
            if (!TakesNoRoom(c)) {
                glyphs.push_back({c, run.style, run.link, run.link >= 0 ? occurrence : -1});
            }
        }
    }
    return glyphs;
}

std::vector<GlyphLine> WrapGlyphs(const std::vector<Glyph>& glyphs, int width) {
    const auto columns = static_cast<std::size_t>(std::max(width, 1));
    std::vector<GlyphLine> lines;
    auto lineStart = glyphs.begin();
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

int NaturalWidth(const std::vector<Glyph>& glyphs) {
    int widest = 0;
    int current = 0;
    for (const Glyph& g : glyphs) {
        current = g.ch == '\n' ? 0 : current + 1;
        widest = std::max(widest, current);
    }
    return widest;
}

int LongestWord(const std::vector<Glyph>& glyphs) {
    int longest = 0;
    int current = 0;
    for (const Glyph& g : glyphs) {
        current = IsBreak(g) ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    return longest;
}

GlyphLine RepeatGlyph(char32_t ch, int count, std::uint8_t style) {
    return GlyphLine(static_cast<std::size_t>(std::max(count, 0)), Glyph{ch, style});
}

} // namespace platform::hhctrl
