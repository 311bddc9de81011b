// The modal loop that dialogs, message boxes, menus and file dialogs run.
//
// Before each wait for input it handles every posted message and refreshes the screen.
// When the input has ended it gives the window the key Escape; a window that Escape does
// not end is ended by `forceEnd`.
#pragma once

#include "win/types.h"

#include <functional>

namespace platform::ui {

struct ModalEnd {
    std::function<bool()> done;
    std::function<void()> forceEnd;
};

void RunModalLoop(HWND window, const ModalEnd& end);
// A new display brings new input: forget that the last one ended.
void ResetEndOfInput();

} // namespace platform::ui
