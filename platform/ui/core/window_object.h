// The data behind an HWND.
#pragma once

#include "win/messages.h"
#include "win/styles.h"
#include "win/types.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// What a window class keeps per window beyond the common data (an edit's caret, a list's
// items, a dialog's result).
class ClassState {
public:
    virtual ~ClassState() = default;
};

struct WindowObject {
    HWND handle = nullptr;
    std::wstring className;
    WNDPROC proc = nullptr;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    RECT rect{};    // parent's client coordinates; screen cells for a top-level window
    SIZE minSize{}; // a top-level window is never made smaller than it was made
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // creation order, which is also the Tab order
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    HICON smallIcon = nullptr;
    HICON bigIcon = nullptr;
    bool destroying = false;
    std::unique_ptr<ClassState> state;

    bool IsChild() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
    bool HasFrame() const {
        return !IsChild() && (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0;
    }
    int FrameWidth() const { return HasFrame() ? 1 : 0; }
};

} // namespace platform::ui
