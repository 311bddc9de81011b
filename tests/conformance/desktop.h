// What a conformance test needs before it can make windows: on the stand-in a display of its
// own (no terminal), on Windows nothing more than the desktop. It also makes dialogs from
// templates in memory and gives them the user's keys and clicks, each the platform's way.
#pragma once

#include "win/types.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace conformance {

// Keys held with the one typed.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// A key that is no character (VK_UP, VK_RETURN ...), pressed with modifiers held.
struct KeyStep {
    UINT virtualKey;
    unsigned modifiers = kNoModifier;
};
// A character key, as the user types it.
struct CharStep {
    wchar_t ch;
    unsigned modifiers = kNoModifier;
};
// A click of the left button (or two, a double-click) at a point of the screen, found when
// the step comes.
struct ClickStep {
    ClickStep(POINT point, bool twice = false) : at([point] { return point; }), twice(twice) {}
    ClickStep(std::function<POINT()> where, bool twice = false)
        : at(std::move(where)), twice(twice) {}

    std::function<POINT()> at;
    bool twice = false;
};
using Step = std::variant<KeyStep, CharStep, ClickStep, std::function<void()>>;

// One control of a dialog template; WS_CHILD and WS_VISIBLE are added to its style.
struct DialogControl {
    const wchar_t* className; // "Button", "Static", "Edit" or "ListBox"
    const wchar_t* text;
    int id;
    short x, y, cx, cy; // dialog units
    DWORD style;
};

using DialogProcedure = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // A key pressed with Shift and Ctrl held or not, as the window's procedure gets it.
    static void PressKey(HWND target, UINT virtualKey, bool shift, bool ctrl);

    // Input for the modal window that the test opens next (a message box, a dialog, a menu),
    // given as the user would once it is up; the functions run between the inputs. A window
    // still up when the steps have run out is ended without an answer; steps left from an
    // earlier script are dropped.
    void Script(std::vector<Step> steps);

    // A modeless dialog, shown, with the focus on its first tab stop.
    static HWND MakeDialog(const std::vector<DialogControl>& controls, DialogProcedure proc);
    // A key as the user types it where the focus is: through the message loop and the
    // dialog manager of `dialog`. Letters and digits are given by their virtual key
    // ('A', '7'); without Shift a letter types its small form.
    static void Type(HWND dialog, UINT virtualKey, unsigned modifiers = kNoModifier);
    // The left button pressed and released in the middle of `window`, through the loop.
    static void Click(HWND dialog, HWND window);
    // The same click in two halves, for what comes between them.
    static void Press(HWND dialog, HWND window);
    static void Release(HWND dialog, HWND window);

private:
    struct Display;
    std::unique_ptr<Display> display_;
};

} // namespace conformance
