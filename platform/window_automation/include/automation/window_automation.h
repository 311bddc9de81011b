// The automation protocol over the real windows of the system (the twin of the stand-in's
// headless display). While an instance lives, every modal loop of the thread that created it
// (dialog boxes, message boxes, the common file dialogs, pop-up menus; an open help window
// counts as the topmost window) reads one protocol line each time the thread's queue is idle,
// carries it out on the topmost window, and reads the next line only after the input it made
// has been handled. At the end of the input the open windows are cancelled as with Escape.
//
// Input is posted as the messages a real click or key brings (mouse messages at the control's
// position, key messages with the thread's key state set for the modifiers), not sent through
// SendInput: system input goes to the foreground window, and without a window manager (Xvfb)
// nothing makes the host's windows foreground, active or focused in a reliable order. What
// the system's input handling adds is added here: a press sends WM_PARENTNOTIFY up the parent
// chain, and a button comes up only at the idle time after its press, so that what the press
// posted is handled first (the system hands posted messages out before input).
//
// A dump gives the same JSON as on the stand-in, with these differences of the platform:
// rectangles are screen pixels; class names are the system's ("#32770" a dialog or message
// box, "#32768" a pop-up menu, the help window's own); the common file dialogs have the
// system's own control ids, and a combo box (their filter choice) gives its choices as items.
#pragma once

#include <windows.h>

#include <istream>
#include <memory>
#include <ostream>

namespace platform::ui {

class WindowAutomation {
public:
    WindowAutomation(std::istream& input, std::ostream& output);
    ~WindowAutomation();
    WindowAutomation(const WindowAutomation&) = delete;
    WindowAutomation& operator=(const WindowAutomation&) = delete;

    // True once a modal window has read the end of the input.
    bool InputEnded() const;
    // Reports the module's calls of MessageBeep as {"event":"beep","type":N} lines instead of
    // sounding them (its import of the function is redirected). False if the module imports
    // no MessageBeep.
    bool ReportBeepsOf(HMODULE module);

    class Runner;

private:
    std::unique_ptr<Runner> runner_;
};

} // namespace platform::ui
