// One session of the terminal library on a terminal: set up for a full-screen program on
// construction, and the terminal given back as it was on destruction.
#pragma once

#include "resize_signal.h"

#include <cstdio>
#include <memory>
#include <string>

typedef struct _win_st WINDOW;
typedef struct screen SCREEN;

namespace platform::terminal {

class TerminalScreen {
public:
    // Opens the terminal on the two descriptors (which stay open), of type `terminalType`
    // or $TERM when empty. Throws std::runtime_error when the terminal is not known.
    TerminalScreen(int inputFd, int outputFd, const std::string& terminalType);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    WINDOW* window() const { return window_; }
    // The descriptor the library reads keys from, and one that is readable while a size
    // change waits to be taken.
    int inputFd() const;
    int resizeFd() const { return resize_.fd(); }
    // When the terminal's size changed since the last call, brings the library's screen to
    // the new size and gives true.
    bool TakeResize();
    int width() const;
    int height() const;
    bool hasColours() const { return hasColours_; }
    bool defaultColours() const { return defaultColours_; }
    int pairCount() const { return pairCount_; }

    // The next flush repaints the whole terminal, whatever the library thinks it shows.
    void RepaintAll();
    // Shows the cursor at (x, y), or hides it when either is negative; then sends
    // everything written since the last flush.
    void Flush(int cursorX, int cursorY);
    void Bell();

private:
    void SetUpInput();
    void SetUpColours();

    ResizeSignal resize_;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    SCREEN* screen_ = nullptr;
    WINDOW* window_ = nullptr;
    bool hasColours_ = false;
    bool defaultColours_ = false;
    int pairCount_ = 0;
    int cursorShown_ = -1;
};

} // namespace platform::terminal
