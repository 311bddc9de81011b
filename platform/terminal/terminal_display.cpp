/*
 * Draws a cell buffer on the terminal and stamps the input events read from it with a time.
 * Present compares rows with the mirror, paints the cells that differ and has the screen flush
 * them; WaitEvent takes the next event from the reader. Both work on one State: a resize event
 * sets repaintAll, and the next Present then resets the mirror and repaints the whole terminal.
 */
#include "terminal/terminal_display.h"

#include "cell_painter.h"
#include "colour_pairs.h"
#include "curses_api.h"
#include "input_reader.h"
#include "key_binder.h"
#include "key_map.h"
#include "screen_mirror.h"
#include "terminal_screen.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace platform::terminal {

// The order of the members matters, as they are built from the top down and destroyed in reverse.
// The reader is constructed from the screen and the key map, and the painter receives a pointer to
// the colour pairs, so each is declared after what it uses.
struct TerminalDisplay::State {
    explicit State(const TerminalOptions& options)
        : screen(options.inputFd, options.outputFd, options.terminalType), reader(screen, keys) {
        // Needs the screen already open, because the lookups ask the library about the current
        // terminal.
        BindTerminalKeys(keys);
        if (screen.hasColours()) {
            pairs.emplace(screen.pairCount(), screen.defaultColours(),
                          [](int pair, int fg, int bg) {
                              return init_pair(static_cast<short>(pair), static_cast<short>(fg),
                                               static_cast<short>(bg)) == OK;
                          });
        }
        painter.emplace(screen.window(), pairs ? &*pairs : nullptr);
    }

    // Set when what the terminal shows is no longer known, as after a resize.
    bool NeedsFullRedraw(const ui::CellBuffer& buffer) const {
        // A change of the buffer's size alone also counts, since rows and columns it no longer
        // covers must be blanked. The stored size starts at -1, which no real buffer matches.
        return repaintAll || mirror.width() != screen.width() ||
               mirror.height() != screen.height() || buffer.width() != bufferWidth ||
               buffer.height() != bufferHeight;
    }

    TerminalScreen screen;
    KeyMap keys;
    InputReader reader;
    std::optional<ColourPairs> pairs;
    std::optional<CellPainter> painter;
    ScreenMirror mirror;
    std::vector<ui::Cell> row;
    int bufferWidth = -1;
    int bufferHeight = -1;
    bool repaintAll = true;
    // Where the terminal's cursor was last put; -2: nowhere yet.
    int cursorX = -2;
    int cursorY = -2;
};

TerminalDisplay::TerminalDisplay(const TerminalOptions& options)
    : state_(std::make_unique<State>(options)) {}

TerminalDisplay::~TerminalDisplay() = default;

int TerminalDisplay::width() const {
    return state_->screen.width();
}

int TerminalDisplay::height() const {
    return state_->screen.height();
}

void TerminalDisplay::Present(ui::CellBuffer& buffer) {
    State& s = *state_;
    const bool full = s.NeedsFullRedraw(buffer);
    if (full) {
        s.mirror.Reset(s.screen.width(), s.screen.height());
        s.bufferWidth = buffer.width();
        s.bufferHeight = buffer.height();
    }
    if (s.repaintAll) {
        s.screen.RepaintAll();
        s.repaintAll = false;
    }
    lastPresent_ = {};
    const int shownWidth = std::min(buffer.width(), s.mirror.width());
    for (int y = 0; y < s.mirror.height(); ++y) {
        const bool inBuffer = y < buffer.height();
        // An unchanged row is skipped unless everything is redrawn. Then the rows below the buffer
        // are included with an empty `row`, which the mirror pads with blanks: 20 rows on a
        // terminal of 24 blank rows 20 to 23.
        if (!full && !(inBuffer && buffer.RowChanged(y))) {
            continue;
        }
        s.row.clear();
        for (int x = 0; inBuffer && x < shownWidth; ++x) {
            s.row.push_back(buffer.At(x, y));
        }
        ++lastPresent_.rowsCompared;
        lastPresent_.cellsWritten += s.mirror.UpdateRow(
            y, s.row, [&](int x, const ui::Cell& cell, int w) { s.painter->Paint(x, y, cell, w); });
    }
    buffer.MarkPresented();
    // With nothing to send, the terminal library would still look over its whole screen.
    const bool cursorMoved = buffer.cursorX != s.cursorX || buffer.cursorY != s.cursorY;
    // A cursor that moved needs a flush even when no cell was written.
    if (lastPresent_.cellsWritten == 0 && !cursorMoved) {
        return;
    }
    s.cursorX = buffer.cursorX;
    s.cursorY = buffer.cursorY;
    s.screen.Flush(buffer.cursorX, buffer.cursorY);
}

ui::InputEvent TerminalDisplay::WaitEvent() {
    ui::InputEvent event = state_->reader.Next();
    // When it came, for double-clicks and typed searches (0 is kept for "no time").
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The count of milliseconds is cut to 32 bits and wraps after about 49.7 days, so times
    // compare by unsigned difference, not by size.
    event.time = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    event.time = event.time != 0 ? event.time : 1;
    if (event.kind == ui::InputEvent::Kind::Resize) {
        state_->repaintAll = true;
    }
    return event;
}

void TerminalDisplay::Beep(UINT) {
    state_->screen.Bell();
}

} // namespace platform::terminal
