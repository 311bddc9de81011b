/*
 * Draws text, fills and frames into a CellBuffer in coordinates local to an origin, while the clip
 * rectangle is kept in screen coordinates. The drawing methods end in Put, which adds the origin
 * and drops what falls outside the clip. Label parses the mnemonic and hands over to MarkedText,
 * which draws up to three runs through Text, each starting at the column where the last one ended.
 */
#include "platform/painter.h"

#include "platform/utf16.h"
#include "wrapping/wrap.h"

#include <algorithm>

namespace platform::ui {
namespace {

// Without an overlap the result collapses to zero size instead of turning inside out: columns 0-5
// and 8-10 give left 8 and right 5, and right is then raised to 8.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.right < r.left) {
        r.right = r.left;
    }
    if (r.bottom < r.top) {
        r.bottom = r.top;
    }
    return r;
}

struct FrameGlyphs {
    char32_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

constexpr FrameGlyphs kSingle{U'─', U'│', U'┌', U'┐', U'└', U'┘'};
constexpr FrameGlyphs kDouble{U'═', U'║', U'╔', U'╗', U'╚', U'╝'};

} // namespace

// Cutting the clip to the buffer here lets Put and SetCursor test against the clip alone. The
// painter keeps a pointer, so the buffer must outlive it.
Painter::Painter(CellBuffer& buffer, const RECT& clip, POINT origin)
    : buffer_(&buffer), clip_(Intersect(clip, RECT{0, 0, buffer.width(), buffer.height()})),
      origin_(origin) {}

// The clip can only shrink, but the origin is the corner of the uncut rectangle, so content partly
// out of sight keeps its place. With origin (10, 5), a rect at (2, 1) gets origin (12, 6).
Painter Painter::Sub(const RECT& rect) const {
    const RECT screen{origin_.x + rect.left, origin_.y + rect.top, origin_.x + rect.right,
                      origin_.y + rect.bottom};
    Painter sub(*buffer_, Intersect(screen, clip_), POINT{screen.left, screen.top});
    return sub;
}

// The visible part in local coordinates; left is 3 when the first three columns are clipped away.
RECT Painter::Bounds() const {
    return RECT{clip_.left - origin_.x, clip_.top - origin_.y, clip_.right - origin_.x,
                clip_.bottom - origin_.y};
}

void Painter::Put(int x, int y, char32_t ch, const CellStyle& style) {
    const int sx = origin_.x + x;
    const int sy = origin_.y + y;
    if (sx < clip_.left || sx >= clip_.right || sy < clip_.top || sy >= clip_.bottom) {
        return;
    }
    buffer_->Put(sx, sy, Cell{ch, style.fg, style.bg, style.attrs});
}

int Painter::Text(int x, int y, std::wstring_view text, const CellStyle& style, int maxColumns) {
    // A negative maxColumns means up to the right edge of the clip, while 0 draws nothing.
    const int limit = maxColumns < 0 ? Bounds().right - x : maxColumns;
    int column = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t ch = DecodeNext(text, i);
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
            ch = U'?';
        }
        const int width = CharWidth(ch);
        // A character is drawn whole or not at all: with one column left, a wide one ends the text
        // and that column stays untouched.
        if (column + width > limit) {
            break;
        }
        Put(x + column, y, ch, style);
        if (width == 2) {
            // The second half gets its own blank cell, so that nothing drawn there earlier stays;
            // RowText skips it.
            Put(x + column + 1, y, U' ', style);
        }
        // Columns clipped by Put count too, so the caller's next run lines up even when this one
        // starts left of the clip.
        column += width;
    }
    return column;
}

int Painter::MarkedText(int x, int y, std::wstring_view text, std::size_t marked,
                        const CellStyle& style, int maxColumns) {
    if (marked >= text.size()) {
        return Text(x, y, text, style, maxColumns);
    }
    const int limit = maxColumns < 0 ? Bounds().right - x : maxColumns;
    const std::wstring_view before = text.substr(0, marked);
    int columns = Text(x, y, before, style, limit);
    // The first run was cut short, so stop. With limit 2, an "a" and a wide character before the
    // mark use 1 column of 3, and a narrow marked character would otherwise slip into the column
    // left over.
    if (columns < TextWidth(before)) {
        return columns;
    }
    std::size_t after = marked;
    // Decoding moves `after` past the whole marked character, so a surrogate pair is underlined as
    // one.
    DecodeNext(text, after);
    CellStyle underlined = style;
    underlined.attrs |= kAttrUnderline;
    columns +=
        Text(x + columns, y, text.substr(marked, after - marked), underlined, limit - columns);
    return columns + Text(x + columns, y, text.substr(after), style, limit - columns);
}

int Painter::Label(int x, int y, std::wstring_view text, const CellStyle& style, int maxColumns) {
    const ShownText shown = ParseMnemonic(text);
    return MarkedText(x, y, shown.text, shown.mnemonic, style, maxColumns);
}

void Painter::Fill(const RECT& rect, const CellStyle& style, char32_t ch) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            Put(x, y, ch, style);
        }
    }
}

void Painter::Frame(const RECT& rect, FrameKind kind, const CellStyle& style) {
    // Opposite edges need separate cells; at exactly 2 by 2 both loops are empty and the corners
    // alone are drawn.
    if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2) {
        return;
    }
    const FrameGlyphs& g = kind == FrameKind::Double ? kDouble : kSingle;
    for (int x = rect.left + 1; x < rect.right - 1; ++x) {
        Put(x, rect.top, g.horizontal, style);
        Put(x, rect.bottom - 1, g.horizontal, style);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        Put(rect.left, y, g.vertical, style);
        Put(rect.right - 1, y, g.vertical, style);
    }
    Put(rect.left, rect.top, g.topLeft, style);
    Put(rect.right - 1, rect.top, g.topRight, style);
    Put(rect.left, rect.bottom - 1, g.bottomLeft, style);
    Put(rect.right - 1, rect.bottom - 1, g.bottomRight, style);
}

// A position outside the clip leaves the buffer's cursor as it was, so a caret scrolled out of
// view does not show over a neighbour.
void Painter::SetCursor(int x, int y) {
    const int sx = origin_.x + x;
    const int sy = origin_.y + y;
    if (sx < clip_.left || sx >= clip_.right || sy < clip_.top || sy >= clip_.bottom) {
        return;
    }
    buffer_->cursorX = sx;
    buffer_->cursorY = sy;
}

} // namespace platform::ui
