// The surface the window system draws on and takes input from.
//
// Windows paint themselves into a cell buffer; a display shows the buffer (the terminal
// writes only the cells that changed since the last flush) and turns the user's keys,
// mouse and terminal size into input events. A display holds no logic of the controls.
#pragma once

#include "win/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// Colours are the eight classic terminal colours; -1 is the display's default.
enum class Colour : std::int8_t {
    Default = -1,
    Black = 0,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White
};

enum CellAttr : std::uint8_t {
    kAttrNone = 0,
    kAttrBold = 1,
    kAttrReverse = 2,
    kAttrUnderline = 4,
    kAttrDim = 8
};

// A character of double width takes its cell and the next one: the next cell's content is
// covered and not shown.
struct Cell {
    char32_t ch = U' '; // a whole character (a surrogate pair already joined)
    Colour fg = Colour::Default;
    Colour bg = Colour::Default;
    std::uint8_t attrs = kAttrNone;
    bool operator==(const Cell&) const = default;
};

// A grid of cells that remembers which rows changed since the display last took it.
class CellBuffer {
public:
    CellBuffer(int width = 80, int height = 25);
    int width() const { return width_; }
    int height() const { return height_; }
    void Resize(int width, int height);
    void Clear(const Cell& fill = Cell{});
    // Out-of-range positions are ignored, so callers may draw clipped shapes freely.
    void Put(int x, int y, const Cell& cell);
    const Cell& At(int x, int y) const;
    bool RowChanged(int y) const {
        return y >= 0 && y < height_ && dirty_[static_cast<std::size_t>(y)];
    }
    void MarkAllChanged();
    void MarkPresented();
    // The text of one row, for tests and the headless display.
    std::wstring RowText(int y) const;
    // The cursor the display shows (hidden when x or y is negative).
    int cursorX = -1;
    int cursorY = -1;

private:
    int width_;
    int height_;
    std::vector<Cell> cells_;
    std::vector<bool> dirty_;
};

// Keys that are not characters. A character key carries the character instead.
enum class Key : std::uint16_t {
    None,
    Character,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Menu
};

enum KeyModifier : std::uint8_t { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4 };

enum class MouseAction : std::uint8_t {
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    WheelUp,
    WheelDown,
    Move
};

struct InputEvent {
    enum class Kind : std::uint8_t { None, Key, Mouse, Resize, EndOfInput };
    Kind kind = Kind::None;
    Key key = Key::None;
    char32_t ch = 0; // for Key::Character
    std::uint8_t modifiers = kModNone;
    MouseAction mouse = MouseAction::Move;
    int x = 0; // mouse: cell column; resize: new width
    int y = 0; // mouse: cell row; resize: new height
    // When it came, in milliseconds of the display's clock (GetMessageTime); 0 from a
    // display that keeps no time, whose events each come long after the one before.
    std::uint32_t time = 0;
};

class Display {
public:
    virtual ~Display() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Shows what changed in `buffer` and marks it presented.
    virtual void Present(CellBuffer& buffer) = 0;
    // Waits for the next event; EndOfInput when no more will come.
    virtual InputEvent WaitEvent() = 0;
    // The platform's beep; `type` is the MessageBeep type.
    virtual void Beep(UINT type) = 0;
};

} // namespace platform::ui
