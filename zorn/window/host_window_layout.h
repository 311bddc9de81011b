// Where the parts of the host's window go: the drawing area above, the command history
// below it and the prompt on the last row.
#pragma once

#include "win/types.h"

namespace zorn {

struct HostWindowLayout {
    RECT drawing;
    RECT history;
    RECT prompt;
};

// Three rows of history, as a command window shows by default; a screen too low for a
// framed drawing area gives its rows to the history, and the prompt is the last to go.
HostWindowLayout LayoutHostWindow(int width, int height);

} // namespace zorn
