// The output side of the Windows conversion functions: writes into the caller's buffer, or
// only counts when the caller asks for the size needed (capacity 0).
#pragma once

#include <cstddef>

namespace platform {

template <class T> class BoundedOutput {
public:
    BoundedOutput(T* buffer, int capacity) : buffer_(buffer), capacity_(capacity) {}

    // False once the buffer is full; nothing past the capacity is written.
    bool Put(const T* items, int count) {
        if (capacity_ != 0) {
            if (count > capacity_ - written_) {
                return false;
            }
            for (int i = 0; i < count; ++i) {
                buffer_[written_ + i] = items[i];
            }
        }
        written_ += count;
        return true;
    }
    int Written() const { return written_; }

private:
    T* buffer_;
    int capacity_;
    int written_ = 0;
};

} // namespace platform
