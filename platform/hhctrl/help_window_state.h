// What a help window holds, shared by its frame and its page view.
#pragma once

#include "help_viewer.h"

#include "win/types.h"

#include <memory>
#include <optional>

namespace platform::hhctrl {

struct HelpWindowState {
    std::unique_ptr<HelpViewer> viewer;
    HWND frame = nullptr;
    HWND view = nullptr;
    HWND status = nullptr;
    HWND previousFocus = nullptr; // given back when the window closes
    // The page version whose text the view holds (for a reader of the window's text), so
    // that a key that only scrolls does not copy the whole page again.
    std::optional<unsigned> shownPage;
};

} // namespace platform::hhctrl
