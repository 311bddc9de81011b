// A list box as `dump` reports it, read with the list-box messages alone, so that the
// stand-in's list and the real one are read the same way.
#pragma once

#include "automation/window_dump_json.h"
#include "win/controls.h"
#include "win/window.h"

#include <string>
#include <utility>

namespace platform::ui {

inline DumpedList ReadListBox(HWND list) {
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    // A single-selection list answers LB_GETSELCOUNT with LB_ERR; its selection is the current.
    const bool multiple = SendMessageW(list, LB_GETSELCOUNT, 0, 0) != LB_ERR;
    const auto current = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    DumpedList out;
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        const bool selected =
            multiple ? SendMessageW(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 : i == current;
        out.items.push_back({std::move(text), selected});
    }
    out.caret = static_cast<long>(SendMessageW(list, LB_GETCARETINDEX, 0, 0));
    out.top = static_cast<long>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    return out;
}

} // namespace platform::ui
