/*
 * Runs a curses session from newterm to delscreen. The constructor opens its own streams, starts
 * the library and then sets up input and colours, which both need a current screen. Drawing goes
 * to the window and reaches the terminal in Flush. A size change travels from the signal's pipe
 * through TakeResize into the library, after which width and height give the new size.
 */
#include "terminal_screen.h"

#include "curses_api.h"
#include "mouse_decoder.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::terminal {
namespace {

// Long enough for a key's sequence to arrive in one piece, short enough that Escape
// answers at once.
constexpr int kEscapeDelayMs = 25;

// Works on a duplicate so that fclose later closes the copy and leaves the caller's descriptor
// open. Until fdopen succeeds nothing else owns the copy, so a failure closes it here.
std::FILE* OpenCopy(int fd, const char* mode) {
    const int copy = dup(fd);
    if (copy < 0) {
        throw std::runtime_error("cannot use the terminal's descriptor");
    }
    std::FILE* file = fdopen(copy, mode);
    if (file == nullptr) {
        close(copy);
        throw std::runtime_error("cannot use the terminal's descriptor");
    }
    return file;
}

} // namespace

TerminalScreen::TerminalScreen(int inputFd, int outputFd, const std::string& terminalType) {
    // Only the character type comes from the environment: numbers keep the C locale's
    // decimal point, which the host's formatting expects.
    std::setlocale(LC_CTYPE, "");
    input_ = OpenCopy(inputFd, "r");
    output_ = OpenCopy(outputFd, "w");
    screen_ = newterm(terminalType.empty() ? nullptr : terminalType.c_str(), output_, input_);
    if (screen_ == nullptr) {
        // The destructor does not run for an object whose constructor throws, so the streams are
        // closed by hand.
        std::fclose(output_);
        std::fclose(input_);
        throw std::runtime_error("the terminal's type is not known");
    }
    set_term(screen_);
    window_ = stdscr;
    SetUpInput();
    SetUpColours();
    leaveok(window_, FALSE);
    scrollok(window_, FALSE);
}

TerminalScreen::~TerminalScreen() {
    set_term(screen_);
    mousemask(0, nullptr);
    // Must precede the fclose calls, since endwin still writes to output_ to restore the terminal.
    endwin();
    delscreen(screen_);
    std::fclose(output_);
    std::fclose(input_);
}

void TerminalScreen::SetUpInput() {
    // In raw mode Ctrl+C and Ctrl+Z arrive as characters and raise no signal.
    raw();
    noecho();
    nonl();
    intrflush(window_, FALSE);
    keypad(window_, TRUE);
    meta(window_, TRUE);
    if (std::getenv("ESCDELAY") == nullptr) {
        set_escdelay(kEscapeDelayMs);
    }
    // Presses and releases come as they happen; the window system makes clicks of them.
    mouseinterval(0);
    mousemask(static_cast<mmask_t>(MouseEventsWanted()), nullptr);
}

void TerminalScreen::SetUpColours() {
    if (!has_colors() || start_color() != OK) {
        return;
    }
    hasColours_ = true;
    defaultColours_ = use_default_colors() == OK;
    // COLOR_PAIRS has its value only once start_color has succeeded.
    pairCount_ = COLOR_PAIRS;
}

int TerminalScreen::inputFd() const {
    return fileno(input_);
}

bool TerminalScreen::TakeResize() {
    if (!resize_.Take()) {
        return false;
    }
    winsize size{};
    // When the size cannot be read or is zero, the library keeps its old size, but the caller is
    // still told of the change.
    if (ioctl(fileno(output_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    return true;
}

int TerminalScreen::width() const {
    return getmaxx(window_);
}

int TerminalScreen::height() const {
    return getmaxy(window_);
}

void TerminalScreen::RepaintAll() {
    clearok(curscr, TRUE);
}

void TerminalScreen::Flush(int cursorX, int cursorY) {
    const bool visible = cursorX >= 0 && cursorY >= 0 && cursorX < width() && cursorY < height();
    if (visible) {
        wmove(window_, cursorY, cursorX);
    }
    // cursorShown_ starts at -1, equal to neither 0 nor 1, so the first flush always sets the
    // visibility.
    if (static_cast<int>(visible) != cursorShown_) {
        curs_set(visible ? 1 : 0);
        cursorShown_ = visible ? 1 : 0;
    }
    wnoutrefresh(window_);
    doupdate();
}

void TerminalScreen::Bell() {
    beep();
}

} // namespace platform::terminal
