// Drawing into the cell buffer: what a window's WM_PAINT receives in wParam.
//
// A painter is clipped to a rectangle of the screen and has its own origin (a window's
// client area), so a window draws in its own coordinates and can never spill over its
// neighbours. Text is UTF-16 code units; a surrogate pair draws as one character and a
// character of double width takes two cells.
#pragma once

#include "platform/display.h"
#include "win/types.h"

#include <string_view>

namespace platform::ui {

struct CellStyle {
    Colour fg = Colour::Default;
    Colour bg = Colour::Default;
    std::uint8_t attrs = kAttrNone;
};

enum class FrameKind : std::uint8_t { Single, Double };

// Columns a character takes: 2 for East Asian wide and full-width characters, else 1.
int CharWidth(char32_t ch);
// Columns that a text takes (surrogate pairs joined).
int TextWidth(std::wstring_view text);

class Painter {
public:
    // `clip` and `origin` in screen cells.
    Painter(CellBuffer& buffer, const RECT& clip, POINT origin);

    // A painter for a part of this one: `rect` in this painter's coordinates.
    Painter Sub(const RECT& rect) const;
    // The clip rectangle in this painter's coordinates.
    RECT Bounds() const;

    void Put(int x, int y, char32_t ch, const CellStyle& style);
    // Draws text from (x, y), at most `maxColumns` columns (-1: to the clip's edge); gives the
    // columns drawn.
    int Text(int x, int y, std::wstring_view text, const CellStyle& style, int maxColumns = -1);
    // As Text, with the character at index `marked` of `text` underlined (none for npos).
    int MarkedText(int x, int y, std::wstring_view text, std::size_t marked, const CellStyle& style,
                   int maxColumns = -1);
    // As Text, for a control's text with a mnemonic: "&&" draws "&", a lone "&" is not drawn
    // and the character after it is underlined.
    int Label(int x, int y, std::wstring_view text, const CellStyle& style, int maxColumns = -1);
    void Fill(const RECT& rect, const CellStyle& style, char32_t ch = U' ');
    void Frame(const RECT& rect, FrameKind kind, const CellStyle& style);
    // Shows the terminal cursor at (x, y) when that cell is inside the clip.
    void SetCursor(int x, int y);

private:
    CellBuffer* buffer_;
    RECT clip_;    // screen
    POINT origin_; // screen
};

} // namespace platform::ui
