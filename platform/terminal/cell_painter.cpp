#include "cell_painter.h"

#include "curses_api.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <langinfo.h>
#include <string_view>

namespace platform::terminal {
namespace {

attr_t AttributesOf(std::uint8_t attrs) {
    attr_t result = A_NORMAL;
    if (attrs & ui::kAttrBold) {
        result |= A_BOLD;
    }
    if (attrs & ui::kAttrReverse) {
        result |= A_REVERSE;
    }
    if (attrs & ui::kAttrUnderline) {
        result |= A_UNDERLINE;
    }
    if (attrs & ui::kAttrDim) {
        result |= A_DIM;
    }
    return result;
}

// The terminal's own line-drawing set, for locales that cannot encode box characters: each
// group of characters with the letter that names its glyph in the set.
struct LineDrawing {
    std::u32string_view characters;
    char letter;
};
const LineDrawing kLineDrawing[] = {
    {U"─━═", 'q'},  {U"│┃║", 'x'}, {U"┌┏╔╭", 'l'}, {U"┐┓╗╮", 'k'}, {U"└┗╚╰", 'm'},
    {U"┘┛╝╯", 'j'}, {U"├╠", 't'},  {U"┤╣", 'u'},   {U"┬╦", 'w'},   {U"┴╩", 'v'},
    {U"┼╬", 'n'},   {U"█", '0'},   {U"░▒▓", 'a'},  {U"▲↑", '-'},   {U"▼↓", '.'},
    {U"◄←", ','},   {U"►→", '+'},  {U"·•", '~'},   {U"◆", '`'},    {U"°", 'f'},
};

chtype FallbackGlyph(char32_t ch) {
    for (const LineDrawing& group : kLineDrawing) {
        if (group.characters.find(ch) != std::u32string_view::npos) {
            return NCURSES_ACS(group.letter);
        }
    }
    return static_cast<chtype>('?');
}

} // namespace

CellPainter::CellPainter(WINDOW* window, ColourPairs* pairs)
    : window_(window), pairs_(pairs), utf8_(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {}

bool CellPainter::Encodable(char32_t ch) const {
    if (ch < 0x80 || utf8_) {
        return true;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

void CellPainter::Paint(int x, int y, const ui::Cell& cell, int width) {
    const attr_t attrs = AttributesOf(cell.attrs);
    const int pair = pairs_ != nullptr ? pairs_->PairFor(cell.fg, cell.bg) : 0;
    if (!Encodable(cell.ch)) {
        const chtype glyph = FallbackGlyph(cell.ch);
        mvwaddch(window_, y, x, glyph | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
        if (width == 2) {
            mvwaddch(window_, y, x + 1, ' ' | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
        }
        return;
    }
    const wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attrs, static_cast<short>(pair), nullptr);
    // At the last cell of the screen the library reports that the cursor cannot move on;
    // the character is written all the same.
    mvwadd_wch(window_, y, x, &shown);
}

} // namespace platform::terminal
