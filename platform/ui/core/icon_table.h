// Icons loaded from resource libraries, kept as copies so that a handle outlives the
// library it came from.
#pragma once

#include "win/types.h"

#include <string>

namespace platform::ui {

struct IconData {
    std::wstring glyph;
    short colour = -1;
};

// Null for a handle that names no icon.
const IconData* FindIcon(HICON icon);

} // namespace platform::ui
