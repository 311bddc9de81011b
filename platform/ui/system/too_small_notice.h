// What the screen shows instead of the windows while one of them does not fit on it: the
// size it needs, so that the user can make the terminal larger. The windows come back as
// soon as it is.
#pragma once

#include "platform/display.h"
#include "win/types.h"

#include <optional>

namespace platform::ui {

// The size of screen that the visible top-level windows other than the host's need, when
// `screen` is smaller than that in either direction.
std::optional<SIZE> NeededScreen(const SIZE& screen);
void PaintTooSmallNotice(CellBuffer& buffer, const SIZE& needed);

} // namespace platform::ui
