#include "controls/text_arena.h"

#include <algorithm>
#include <functional>
#include <new>

namespace platform::ui {

const wchar_t* TextArena::Grow(std::size_t need, const wchar_t* from) {
    const std::less<const wchar_t*> before;
    wchar_t* old = block_.get();
    const bool inside = old != nullptr && !before(from, old) && before(from, old + size_);
    const std::ptrdiff_t at = inside ? from - old : 0;
    const std::size_t capacity =
        std::clamp(capacity_ * 2, std::max<std::size_t>(need, 64), kMaxSize);
    // realloc keeps the contents; for a large block it remaps the pages instead of copying.
    void* grown = std::realloc(old, capacity * sizeof(wchar_t));
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    block_.release();
    block_.reset(static_cast<wchar_t*>(grown));
    capacity_ = capacity;
    return inside ? block_.get() + at : from;
}

} // namespace platform::ui
