// What a list box keeps: its items and selection.
#pragma once

#include "controls/list_model.h"
#include "core/window_object.h"

namespace platform::ui {

struct ListBoxState : ClassState {
    ListModel model;
};

} // namespace platform::ui
