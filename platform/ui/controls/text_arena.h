// Texts kept one after another in one block, each terminated, each named by its offset: a
// list of many short names allocates once, not once a name. The block grows in place where
// the allocator can (large blocks are remapped rather than copied), and emptying it keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {

class TextArena {
public:
    // Offsets are 32 bits wide: the block holds at most this many elements.
    static constexpr std::size_t kMaxSize = UINT32_MAX;

    bool HasRoom(std::size_t length) const { return length < kMaxSize - size_; }
    // Copies the text (which may lie in this block) and a terminator; gives the copy's
    // offset. Needs HasRoom(text.size()).
    std::uint32_t Append(std::wstring_view text) {
        const std::size_t need = size_ + text.size() + 1;
        const wchar_t* from = text.data();
        if (need > capacity_) {
            from = Grow(need, from);
        }
        const auto offset = static_cast<std::uint32_t>(size_);
        wchar_t* to = block_.get() + size_;
        std::char_traits<wchar_t>::copy(to, from, text.size());
        to[text.size()] = L'\0';
        size_ = need;
        return offset;
    }
    const wchar_t* At(std::uint32_t offset) const { return block_.get() + offset; }
    std::size_t size() const { return size_; }
    void Clear() { size_ = 0; }

private:
    struct Free {
        void operator()(wchar_t* block) const { std::free(block); }
    };
    // Makes room for `need` elements; gives where `from` is afterwards, had it pointed into
    // the block.
    const wchar_t* Grow(std::size_t need, const wchar_t* from);

    std::unique_ptr<wchar_t, Free> block_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace platform::ui
