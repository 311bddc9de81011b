// What the dialog manager keeps for each dialog window.
#pragma once

#include "core/window_object.h"
#include "win/dialogs.h"

namespace platform::ui {

struct DialogState : ClassStateOf<DialogState> {
    DLGPROC proc = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    int defaultId = 0;
};

} // namespace platform::ui
