/*
 * Runs a wide output stream on a file buffer and turns the buffer's results into stream state,
 * which callers must test.
 */
#include "platform/wide_file_stream.h"

namespace platform {

WideFileStream::WideFileStream() {
    std::basic_ios<wchar_t>::rdbuf(&buffer_);
}

void WideFileStream::open(const wchar_t* fileName, std::ios_base::openmode mode, int shareFlag) {
    if (buffer_.open(fileName, mode | std::ios_base::out, shareFlag) == nullptr) {
        setstate(std::ios_base::failbit);
    } else {
        // Errors left from an earlier file would otherwise block writing to the new one.
        clear();
    }
}

void WideFileStream::close() {
    const bool closed = buffer_.close() != nullptr;
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (buffer_.failed()) {
        state |= std::ios_base::badbit;
    }
    if (!closed) {
        state |= std::ios_base::failbit;
    }
    setstate(state);
}

} // namespace platform
