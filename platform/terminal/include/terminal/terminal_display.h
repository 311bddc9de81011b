// The full-screen terminal display: shows a cell buffer with the terminal library and
// reads the keyboard, the mouse and size changes.
//
// Characters: a cell holds a whole character. One of double width (CharWidth of
// win/painter.h, the rule the painter lays text out by) is shown across its cell and the
// next; what the next cell holds is not shown (at the last column a wide character cannot
// fit and shows as a blank). Controls, combining marks and
// lone surrogates show as U+FFFD. In a locale that cannot encode a character, line-drawing
// characters use the terminal's line-drawing set and others show as '?'.
//
// Colours are used where the terminal has them; elsewhere only the attributes show, so a
// state that must be seen (focus, selection) needs an attribute, not only a colour.
//
// Keys come as the display interface names them: Ctrl+Space is the character ' ' with Ctrl,
// Ctrl+letter the lower-case letter with Ctrl, Shift+Tab is Tab with Shift, Escape followed
// at once by a character is that character with Alt. Shift, Ctrl and Alt are reported on the
// cursor and editing keys and F1-F12 as far as the terminal sends them. The terminal is in
// raw mode: Ctrl+C, Ctrl+Z and Ctrl+S are keys, not signals.
#pragma once

#include "platform/display.h"

#include <memory>
#include <string>

namespace platform::terminal {

struct TerminalOptions {
    int inputFd = 0;
    int outputFd = 1;
    std::string terminalType; // empty: $TERM
};

// What one Present did: rows compared with what the terminal shows, and columns written.
struct PresentStats {
    int rowsCompared = 0;
    int cellsWritten = 0;
};

class TerminalDisplay final : public ui::Display {
public:
    // Takes over the terminal until destroyed. Throws std::runtime_error when the terminal
    // cannot be used (its type is not known).
    explicit TerminalDisplay(const TerminalOptions& options = {});
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    int width() const override;
    int height() const override;
    // Writes only the cells of changed rows that differ from what the terminal shows; after
    // a resize, or when the buffer's size changes, it writes every cell.
    void Present(ui::CellBuffer& buffer) override;
    ui::InputEvent WaitEvent() override;
    void Beep(UINT type) override;

    const PresentStats& lastPresent() const { return lastPresent_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    PresentStats lastPresent_;
};

} // namespace platform::terminal
