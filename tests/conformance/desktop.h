// What a conformance test needs before it can make windows: on the stand-in a display of its
// own (no terminal), on Windows nothing more than the desktop.
#pragma once

#include "win/types.h"

#include <memory>

namespace conformance {

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // A key pressed with Shift and Ctrl held or not, as the window's procedure gets it.
    static void PressKey(HWND target, UINT virtualKey, bool shift, bool ctrl);

private:
    struct Display;
    std::unique_ptr<Display> display_;
};

} // namespace conformance
