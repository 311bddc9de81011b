// What a help window holds, shared by its frame and its page view.
#pragma once

#include "help_viewer.h"

#include "win/types.h"

#include <memory>

namespace platform::hhctrl {

struct HelpWindowState {
    std::unique_ptr<HelpViewer> viewer;
    HWND frame = nullptr;
    HWND view = nullptr;
    HWND status = nullptr;
    HWND previousFocus = nullptr; // given back when the window closes
};

} // namespace platform::hhctrl
