// What an edit control keeps: its text model, layout and view.
#pragma once

#include "controls/edit_layout.h"
#include "controls/edit_model.h"
#include "core/window_object.h"

namespace platform::ui {

// What EM_UNDO brings back: the text and selection before the last change. A run of typed
// characters is one change.
struct EditUndo {
    EditModel before;
    bool available = false;
    bool typing = false;
    std::size_t typingEnd = 0;
};

struct EditState : ClassStateOf<EditState> {
    EditModel model;
    EditLayout layout;
    std::size_t limit = 32767;
    int firstColumn = 0; // horizontal scroll
    int firstLine = 0;   // vertical scroll (multi-line)
    bool modified = false;
    wchar_t pendingHigh = 0; // the first half of a pair typed as two characters
    EditUndo undo;
};

} // namespace platform::ui
