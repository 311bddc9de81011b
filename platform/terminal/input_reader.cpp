/*
 * Turns raw terminal input into a queue of events. Next serves the queue and, while it is empty,
 * has Read fetch one raw key for Decode to translate. Read looks for a size change, then for a key
 * at hand, and only then waits on the input and resize descriptors. The resize and escape decoders
 * read one key ahead without waiting and pass what they cannot use back to Decode.
 */
#include "input_reader.h"

#include "curses_api.h"
#include "terminal_screen.h"

#include <cerrno>
#include <poll.h>

namespace platform::terminal {
namespace {

constexpr int kEscape = 27;

bool IsPrintable(int ch) {
    return ch >= 0x20 && ch != 0x7F;
}

} // namespace

InputReader::InputReader(TerminalScreen& screen, const KeyMap& keys)
    : screen_(screen), keys_(keys) {}

ui::InputEvent InputReader::Next() {
    // Loops because a raw key may yield no event, such as a key code the key map gives nothing
    // for.
    while (pending_.empty()) {
        if (ended_) {
            ui::InputEvent end;
            end.kind = ui::InputEvent::Kind::EndOfInput;
            return end;
        }
        if (const std::optional<Raw> raw = Read(true)) {
            Decode(*raw);
        }
    }
    const ui::InputEvent event = pending_.front();
    pending_.pop_front();
    return event;
}

// A size change counts as the library's resize key, whichever of the two tells of it.
std::optional<InputReader::Raw> InputReader::Read(bool wait) {
    for (;;) {
        if (screen_.TakeResize()) {
            return Raw{true, KEY_RESIZE};
        }
        // The library may already hold input taken from the descriptor, which poll cannot see, so
        // this comes before waiting.
        if (const std::optional<Raw> raw = ReadBuffered()) {
            return raw;
        }
        if (!wait) {
            return std::nullopt;
        }
        // Nothing read and ended_ still false means a size change or a signal broke the wait, so
        // the loop asks TakeResize again.
        if (const std::optional<Raw> raw = WaitAndRead(); raw || ended_) {
            return raw;
        }
    }
}

std::optional<InputReader::Raw> InputReader::ReadBuffered() {
    wtimeout(screen_.window(), 0);
    wint_t value = 0;
    const int status = wget_wch(screen_.window(), &value);
    if (status == OK || status == KEY_CODE_YES) {
        return Raw{status == KEY_CODE_YES, static_cast<int>(value)};
    }
    return std::nullopt;
}

// Waits for input or a size change; gives nothing when the wait ends without a key.
std::optional<InputReader::Raw> InputReader::WaitAndRead() {
    pollfd watched[2] = {{screen_.inputFd(), POLLIN, 0}, {screen_.resizeFd(), POLLIN, 0}};
    if (poll(watched, 2, -1) < 0 || watched[0].revents == 0) {
        return std::nullopt;
    }
    wtimeout(screen_.window(), -1);
    // An EINTR left over from an earlier call would make closed input look like an interrupted
    // read.
    errno = 0;
    wint_t value = 0;
    const int status = wget_wch(screen_.window(), &value);
    if (status == OK || status == KEY_CODE_YES) {
        return Raw{status == KEY_CODE_YES, static_cast<int>(value)};
    }
    // The input was ready yet gave nothing: it has closed (unless a signal cut the read).
    ended_ = errno != EINTR;
    return std::nullopt;
}

void InputReader::Decode(const Raw& raw) {
    if (!raw.isCode) {
        if (raw.value == kEscape) {
            DecodeEscape();
        } else {
            pending_.push_back(KeyMap::DecodeCharacter(static_cast<char32_t>(raw.value)));
        }
        return;
    }
    switch (raw.value) {
    case KEY_RESIZE:
        DecodeResize();
        return;
    case KEY_MOUSE:
        DecodeMouse();
        return;
    default:
        if (const std::optional<ui::InputEvent> event = keys_.DecodeCode(raw.value)) {
            pending_.push_back(*event);
        }
        return;
    }
}

void InputReader::DecodeResize() {
    // Three resize keys and then 'a' give one Resize, with the window's size after the last,
    // followed by 'a'.
    std::optional<Raw> next = Read(false);
    while (next && next->isCode && next->value == KEY_RESIZE) {
        next = Read(false);
    }
    ui::InputEvent resize;
    resize.kind = ui::InputEvent::Kind::Resize;
    resize.x = getmaxx(screen_.window());
    resize.y = getmaxy(screen_.window());
    pending_.push_back(resize);
    if (next) {
        Decode(*next);
    }
}

void InputReader::DecodeEscape() {
    // Not waiting lets a lone Escape through at once. Escape, Escape, 'x' gives Escape, then x
    // with Alt, as the second Escape goes through Decode again.
    const std::optional<Raw> next = Read(false);
    if (next && !next->isCode && IsPrintable(next->value)) {
        pending_.push_back(CharacterEvent(static_cast<char32_t>(next->value), ui::kModAlt));
        return;
    }
    pending_.push_back(KeyEvent(ui::Key::Escape));
    if (next) {
        Decode(*next);
    }
}

void InputReader::DecodeMouse() {
    MEVENT report;
    if (getmouse(&report) != OK) {
        return;
    }
    for (const ui::InputEvent& event : mouse_.Decode(report.bstate, report.x, report.y)) {
        pending_.push_back(event);
    }
}

} // namespace platform::terminal
