/*
 * Gives windows their handles and ends them in two stages: Retire hides a window from lookup at
 * once, and CollectGarbage frees it once the outermost SendMessageW is done.
 */
#include "core/window_table.h"

#include <algorithm>

namespace platform::ui {

constinit WindowTable WindowTable::instance_;

WindowObject& WindowTable::Add(std::unique_ptr<WindowObject> window) {
    // size() is the index the window is about to take: the first gets 0x1004, the third 0x1004 + 2
    // * 4 = 0x100C.
    window->handle = reinterpret_cast<HWND>(kFirstHandle + slots_.size() * kHandleStep);
    // IsChild reads style and parent, so the caller must set both before Add.
    if (!window->IsChild()) {
        topLevel_.push_back(window->handle);
    }
    slots_.push_back(std::move(window));
    return *slots_.back();
}

void WindowTable::Retire(HWND handle) {
    const std::uintptr_t slot = Slot(handle);
    if (slot >= slots_.size() || slots_[slot] == nullptr) {
        return;
    }
    retired_.push_back(std::move(slots_[slot]));
    topLevel_.erase(std::remove(topLevel_.begin(), topLevel_.end(), handle), topLevel_.end());
}

void WindowTable::CollectGarbage() {
    // Freeing a state may destroy other objects, which must not see a half-cleared list.
    std::vector<std::unique_ptr<WindowObject>> dead;
    dead.swap(retired_);
}

} // namespace platform::ui
