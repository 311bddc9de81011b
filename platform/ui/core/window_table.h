// Every window by handle. Handles are never reused, so a stale one finds nothing.
//
// A handle is the window's serial number in disguise, so finding a window is one bounds
// check and one load: every message sent starts with it.
//
// A destroyed window's object is kept until no message is being handled any more, so that
// a procedure that destroys its own window (or whose notification did) returns safely.
#pragma once

#include "core/window_object.h"

#include <cstdint>
#include <vector>

namespace platform::ui {

class WindowTable {
public:
    // Made before any code runs (nothing to initialise), so reaching it costs no check.
    static WindowTable& Instance() { return instance_; }

    WindowObject* Find(HWND handle) const {
        const std::uintptr_t slot = Slot(handle);
        return slot < slots_.size() ? slots_[slot].get() : nullptr;
    }
    WindowObject& Add(std::unique_ptr<WindowObject> window);
    // Takes the window out of the table; its object lives until CollectGarbage.
    void Retire(HWND handle);
    void CollectGarbage();

    // Top-level windows in creation order (the painting order).
    const std::vector<HWND>& TopLevel() const { return topLevel_; }

private:
    static WindowTable instance_;
    static constexpr std::uintptr_t kFirstHandle = 0x1004;
    static constexpr std::uintptr_t kHandleStep = 4;

    // Any value that is not a handle this table gave maps beyond the slots.
    static std::uintptr_t Slot(HWND handle) {
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle) - kFirstHandle;
        return value % kHandleStep == 0 ? value / kHandleStep : UINTPTR_MAX;
    }

    // One slot a window ever made, in creation order; a retired window leaves its slot empty.
    std::vector<std::unique_ptr<WindowObject>> slots_;
    std::vector<std::unique_ptr<WindowObject>> retired_;
    std::vector<HWND> topLevel_;
};

inline WindowObject* FindWindowObject(HWND handle) {
    return WindowTable::Instance().Find(handle);
}

// The class state of a window when it is of that kind, or null.
template <class T> T* StateOf(WindowObject& window) {
    ClassState* state = window.state.get();
    return state != nullptr && state->kind() == T::Kind() ? static_cast<T*>(state) : nullptr;
}

template <class T> T* StateOf(HWND handle) {
    WindowObject* window = FindWindowObject(handle);
    return window ? StateOf<T>(*window) : nullptr;
}

} // namespace platform::ui
