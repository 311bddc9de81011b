// What a list box keeps: its items and selection.
#pragma once

#include "controls/list_model.h"
#include "core/window_object.h"

#include <cstring>
#include <string>

namespace platform::ui {

struct ListBoxState : ClassStateOf<ListBoxState> {
    ListModel model;
    // The characters typed so far without a pause, and when the last came.
    std::wstring typed;
    DWORD typedAt = 0;
    // A click's selection is told when the click ends: at the button's release, or when the
    // focus goes first.
    bool clickUntold = false;
    // Whether the model's mode and page size were set for this style and place.
    bool FollowsWindow(const WindowObject& w) const {
        return followed && w.style == followedStyle &&
               std::memcmp(&w.rect, &followedRect, sizeof(RECT)) == 0;
    }
    bool followed = false;
    DWORD followedStyle = 0;
    RECT followedRect{};
};

} // namespace platform::ui
