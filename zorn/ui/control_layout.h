// Where the controls of a resized dialog go: each rule moves or grows its control by its
// percentage of the change of the dialog's client size since the rules were set. Rules for
// the same control add up.
#pragma once

#include "ixui_dialog.h"

#include <map>
#include <vector>

namespace zorn::ui {

std::map<DWORD, RECT> LayOutControls(const std::vector<_dlgControlTag>& rows,
                                     const std::map<DWORD, RECT>& startRects, SIZE startSize,
                                     SIZE size);

} // namespace zorn::ui
