// Every window by handle. Handles are never reused, so a stale one finds nothing.
//
// A destroyed window's object is kept until no message is being handled any more, so that
// a procedure that destroys its own window (or whose notification did) returns safely.
#pragma once

#include "core/window_object.h"

#include <cstdint>
#include <unordered_map>

namespace platform::ui {

class WindowTable {
public:
    static WindowTable& Instance();

    WindowObject* Find(HWND handle) const;
    WindowObject& Add(std::unique_ptr<WindowObject> window);
    // Takes the window out of the table; its object lives until CollectGarbage.
    void Retire(HWND handle);
    void CollectGarbage();

    // Top-level windows in creation order (the painting order).
    const std::vector<HWND>& TopLevel() const { return topLevel_; }

private:
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowObject>> windows_;
    std::vector<std::unique_ptr<WindowObject>> retired_;
    std::vector<HWND> topLevel_;
    std::uintptr_t nextHandle_ = 0x1000;
};

inline WindowObject* FindWindowObject(HWND handle) {
    return WindowTable::Instance().Find(handle);
}

// The class state of a window, or null when the window has none of that kind.
template <class T> T* StateOf(HWND handle) {
    WindowObject* window = FindWindowObject(handle);
    return window ? dynamic_cast<T*>(window->state.get()) : nullptr;
}

} // namespace platform::ui
