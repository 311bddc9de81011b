// A small full-screen program over the terminal display, for the tests that drive it in a
// real terminal: it frames the screen, shows its size, the last events it read and a line
// of wide characters and colours. Ctrl+Q ends it.
#include "event_text.h"
#include "terminal/terminal_display.h"
#include "platform/painter.h"
#include "platform/utf8.h"

#include <cstdio>
#include <deque>
#include <exception>
#include <string>

namespace {

using namespace platform;

constexpr std::size_t kEventsShown = 5;

// Draws the whole screen anew each time, so nothing of an earlier size or a longer event text has
// to be erased.
void Paint(ui::CellBuffer& buffer, const std::deque<std::string>& events) {
    buffer.Clear();
    ui::Painter painter(buffer, RECT{0, 0, buffer.width(), buffer.height()}, POINT{0, 0});
    const ui::CellStyle plain;
    painter.Frame(RECT{0, 0, buffer.width(), buffer.height()}, ui::FrameKind::Single, plain);
    painter.Text(2, 0, L" Terminal demo ",
                 ui::CellStyle{ui::Colour::Default, ui::Colour::Default, ui::kAttrBold});
    const std::wstring size =
        L"Size: " + std::to_wstring(buffer.width()) + L"x" + std::to_wstring(buffer.height());
    painter.Text(2, 1, size, plain);
    painter.Text(2, 2, L"Wide: 中文字 end", plain);
    painter.Text(2, 3, L"Colours:", plain);
    for (int c = 0; c < 8; ++c) {
        // Blanks with only the background set show as blocks of colour. They are two columns wide
        // and three apart, starting at 11, 14 and so on up to 32.
        painter.Text(11 + c * 3, 3, L"  ",
                     ui::CellStyle{ui::Colour::Default, static_cast<ui::Colour>(c), 0});
    }
    int row = 5;
    for (const std::string& event : events) {
        // The newest event is at the front of the queue and so lands on row 5. The blank label is
        // as wide as "Last: ", which keeps the older events in line below it.
        const std::wstring label = row == 5 ? L"Last: " : L"      ";
        painter.Text(2, row++, label + Utf8ToWide(event), plain);
    }
    painter.Text(2, buffer.height() - 2, L"Ctrl+Q ends", plain);
}

// The end of input counts as quitting too, since no key could follow it. The modifiers must be
// exactly Ctrl, so Ctrl with Shift does not quit.
bool IsQuit(const ui::InputEvent& event) {
    return event.kind == ui::InputEvent::Kind::EndOfInput ||
           (event.kind == ui::InputEvent::Kind::Key && event.key == ui::Key::Character &&
            event.ch == U'q' && event.modifiers == ui::kModCtrl);
}

} // namespace

int main() {
    try {
        terminal::TerminalDisplay display;
        ui::CellBuffer buffer(display.width(), display.height());
        std::deque<std::string> events;
        for (;;) {
            Paint(buffer, events);
            // Presenting before waiting puts the first screen up without any input.
            display.Present(buffer);
            const ui::InputEvent event = display.WaitEvent();
            if (IsQuit(event)) {
                return 0;
            }
            if (event.kind == ui::InputEvent::Kind::Resize) {
                // A resize event carries the new width and height in x and y. The buffer has to
                // follow before the next paint, which takes its measurements from it.
                buffer.Resize(event.x, event.y);
            }
            events.push_front(terminal::EventText(event));
            // One event is added in each round, so removing one is enough to keep the limit.
            if (events.size() > kEventsShown) {
                events.pop_back();
            }
        }
    } catch (const std::exception& error) {
        // The display was declared inside the try block, so it is already destroyed when the
        // message is printed.
        std::fprintf(stderr, "terminal_demo: %s\n", error.what());
        return 1;
    }
}
