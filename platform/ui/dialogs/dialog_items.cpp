/*
 * Finds a dialog's controls by id and passes text, number and message calls on to them, with
 * GetDlgItem as the shared search. Two more functions choose where the focus goes next, by tab
 * stop or inside a group, walking the dialog's direct children in their stored order. A child
 * without a window object is passed over as a candidate.
 */
#include "core/window_table.h"
#include "dialogs/dialog_units.h"
#include "win/dialogs.h"
#include "win/format.h"
#include "win/window.h"

#include <algorithm>
#include <string>

using namespace platform::ui;

namespace {

bool CanTakeFocus(const WindowObject& c) {
    return (c.style & WS_VISIBLE) != 0 && (c.style & WS_DISABLED) == 0;
}

} // namespace

// The first direct child with this id wins; grandchildren are not searched, and an unknown dialog
// or id gives null.
HWND GetDlgItem(HWND dialog, int id) {
    WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr) {
        return nullptr;
    }
    for (HWND child : w->children) {
        WindowObject* c = FindWindowObject(child);
        if (c != nullptr && c->id == id) {
            return child;
        }
    }
    return nullptr;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount) {
    // Emptied first, so that GetDlgItemInt does not parse uninitialised characters when the
    // control does not exist.
    if (text != nullptr && maxCount > 0) {
        text[0] = L'\0';
    }
    return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), text, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    const std::wstring text =
        isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
    return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    wchar_t buffer[64];
    GetDlgItemTextW(dialog, id, buffer, 64);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(buffer, &end, 10);
    // The whole text must be a number in range: 12x stops at the x and fails, and wcstoll clamps
    // an overflow to a limit that the range test rejects. When signed, -5 is accepted and returned
    // as 4294967291.
    const bool ok = end != buffer && *end == L'\0' && (isSigned || value >= 0) &&
                    value >= (isSigned ? -2147483648LL : 0) &&
                    value <= (isSigned ? 2147483647LL : 4294967295LL);
    if (translated != nullptr) {
        *translated = ok ? TRUE : FALSE;
    }
    return ok ? static_cast<UINT>(value) : 0;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr) {
        return nullptr;
    }
    const auto& children = w->children;
    const int count = static_cast<int>(children.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (children[static_cast<std::size_t>(i)] == control) {
            at = i;
        }
    }
    const int step = previous ? -1 : 1;
    int start = at;
    if (at < 0) {
        start = previous ? 0 : count - 1; // the first step lands on the first (last) one
    }
    for (int n = 1; n <= count; ++n) {
        // Adding count keeps the index from going negative: with 4 children, start 0 and step -1,
        // the first round gives 3. The last round comes back to the start, so a lone tab stop is
        // its own successor.
        const int i = ((start + step * n) % count + count) % count;
        const HWND candidate = children[static_cast<std::size_t>(i)];
        WindowObject* c = FindWindowObject(candidate);
        if (c != nullptr && (c->style & WS_TABSTOP) != 0 && CanTakeFocus(*c)) {
            return candidate;
        }
    }
    return nullptr;
}

// The group runs from the nearest WS_GROUP child at or before the control up to the next one. If
// no other member can take the focus, the control itself comes back.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    WindowObject* w = FindWindowObject(dialog);
    if (w == nullptr || w->children.empty()) {
        return nullptr;
    }
    const auto& children = w->children;
    const auto found = std::find(children.begin(), children.end(), control);
    const std::size_t at = found == children.end() ? 0 : found - children.begin();
    auto groupStarts = [&](std::size_t i) {
        const WindowObject* c = FindWindowObject(children[i]);
        return c != nullptr && (c->style & WS_GROUP) != 0;
    };
    std::size_t first = at;
    while (first > 0 && !groupStarts(first)) {
        --first;
    }
    std::size_t end = at + 1;
    while (end < children.size() && !groupStarts(end)) {
        ++end;
    }
    const std::size_t size = end - first;
    for (std::size_t n = 1; n < size; ++n) {
        const std::size_t offset = previous ? size - n : n;
        // In a group at 2 to 4, forward from 4 gives 2 + (2 + 1) % 3 = 2, and back from 2 uses
        // offset 2 and gives 4.
        const std::size_t i = first + (at - first + offset) % size;
        const WindowObject* c = FindWindowObject(children[i]);
        if (c != nullptr && CanTakeFocus(*c)) {
            return children[i];
        }
    }
    return children[at];
}

// The corners become sizes for DialogUnitsToCells: 4, 8, 44, 24 gives 1, 1, 11, 3.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    if (!IsWindow(dialog) || rect == nullptr) {
        return FALSE;
    }
    *rect = DialogUnitsToCells(rect->left, rect->top, rect->right - rect->left,
                               rect->bottom - rect->top);
    return TRUE;
}
