#include "core/window_table.h"

#include <algorithm>

namespace platform::ui {

WindowTable& WindowTable::Instance() {
    static WindowTable table;
    return table;
}

WindowObject* WindowTable::Find(HWND handle) const {
    const auto it = windows_.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == windows_.end() ? nullptr : it->second.get();
}

WindowObject& WindowTable::Add(std::unique_ptr<WindowObject> window) {
    nextHandle_ += 4;
    window->handle = reinterpret_cast<HWND>(nextHandle_);
    if (!window->IsChild()) {
        topLevel_.push_back(window->handle);
    }
    WindowObject& added = *window;
    windows_.emplace(nextHandle_, std::move(window));
    return added;
}

void WindowTable::Retire(HWND handle) {
    const auto it = windows_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == windows_.end()) {
        return;
    }
    retired_.push_back(std::move(it->second));
    windows_.erase(it);
    topLevel_.erase(std::remove(topLevel_.begin(), topLevel_.end(), handle), topLevel_.end());
}

void WindowTable::CollectGarbage() {
    // Freeing a state may destroy other objects, which must not see a half-cleared list.
    std::vector<std::unique_ptr<WindowObject>> dead;
    dead.swap(retired_);
}

} // namespace platform::ui
