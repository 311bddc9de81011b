/*
 * Keeps the current display, the host window and the rows reserved for it as state shared by the
 * whole program. Readers get a usable answer at any time: a display that ends input at once when
 * none is set, and no host once its window is gone. Set the display before the host window,
 * because the host is sized from the display current at that moment.
 */
#include "platform/window_system.h"

#include "core/modal_loop.h"
#include "core/window_table.h"
#include "win/window.h"

#include <algorithm>

namespace platform::ui {
namespace {

// Shows nothing and has no input: what runs when no display has been set.
class NullDisplay : public Display {
public:
    int width() const override { return 80; }
    int height() const override { return 25; }
    void Present(CellBuffer& buffer) override { buffer.MarkPresented(); }
    InputEvent WaitEvent() override {
        InputEvent event;
        event.kind = InputEvent::Kind::EndOfInput;
        return event;
    }
    void Beep(UINT) override {}
};

Display* current = nullptr;
HWND hostWindow = nullptr;
int hostReservedRows = 0;

} // namespace

void SetDisplay(Display* display) {
    current = display;
    ResetEndOfInput();
}

Display& CurrentDisplay() {
    static NullDisplay none;
    return current != nullptr ? *current : none;
}

void SetHostWindow(HWND window) {
    hostWindow = IsWindow(window) ? window : nullptr;
    if (hostWindow != nullptr) {
        MoveWindow(hostWindow, 0, 0, CurrentDisplay().width(), CurrentDisplay().height(), TRUE);
    }
}

HWND HostWindow() {
    return IsWindow(hostWindow) ? hostWindow : nullptr;
}

void SetHostReservedRows(int rows) {
    hostReservedRows = std::max(rows, 0);
}

int HostReservedRows() {
    // The stored number outlives the host but counts only while there is one: on 80x25 with 3 rows
    // reserved, WorkArea is 80x22 with a host and 80x25 without.
    return HostWindow() != nullptr ? hostReservedRows : 0;
}

RECT WorkArea() {
    const Display& display = CurrentDisplay();
    return RECT{0, 0, display.width(), std::max(display.height() - HostReservedRows(), 0)};
}

HWND TopmostWindow() {
    const auto& windows = WindowTable::Instance().TopLevel();
    // The table lists the topmost window last, so the search runs backwards.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != hostWindow && IsWindowVisible(*it)) {
            return *it;
        }
    }
    return nullptr;
}

} // namespace platform::ui
