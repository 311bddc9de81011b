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
// items, a dialog's result). Each kind derives from ClassStateOf<itself>, which tags it, so
// that a procedure finds its window's state with one comparison on every message.
class ClassState {
public:
    virtual ~ClassState() = default;
    const void* kind() const { return kind_; }

protected:
    explicit ClassState(const void* kind) : kind_(kind) {}

private:
    const void* kind_;
};

template <class T> inline constexpr char kClassStateTag = 0;

template <class T> class ClassStateOf : public ClassState {
public:
    static const void* Kind() { return &kClassStateTag<T>; }

protected:
    ClassStateOf() : ClassState(Kind()) {}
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
    // Where the screen's changes of size alone would have put a top-level window had nothing
    // held it (`screenWanted`), and where it was put (`screenGiven`). While it is still there,
    // the next change starts from `screenWanted`: a screen that shrinks and grows back gives
    // the window its old place and size.
    RECT screenWanted{};
    RECT screenGiven{};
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
