/*
 * Passes one file's reads and writes through a single buffer that serves one direction at a time,
 * and in text mode turns CR LF into a line feed and back. base_ is the file offset of the buffer's
 * first byte. While reading, the system's position stands at base_ + end_ and pos_ marks the next
 * byte to hand out; while writing, the first end_ bytes wait to be written. EnterReading and
 * EnterWriting switch direction, so Read and Write may be mixed without a Seek between them.
 */
#include "buffered_file.h"

#include "os_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

BufferedFile::BufferedFile(OsFile file, const OpenRequest& request)
    : file_(file), readable_(request.read), writable_(request.write), text_(request.text),
      append_(request.append), buffer_(std::make_unique<unsigned char[]>(kBufferSize)) {
    if (append_) {
        // Tell must count from the end of the existing content; a seek that fails counts as 0.
        base_ = std::max<std::int64_t>(0, SeekFile(file_, 0, SEEK_END));
    }
}

BufferedFile::~BufferedFile() {
    if (IsFile(file_)) {
        Close();
    }
}

int BufferedFile::ReadByteSlowly() {
    if (!EnterReading() || (pos_ == end_ && !Refill())) {
        return kError;
    }
    if (pos_ == end_) {
        return kEnd;
    }
    const unsigned char c = buffer_[pos_];
    if (c == '\r' && text_) {
        // A CR in the last buffered place cannot be judged without the byte after it. Refill moves
        // the CR to the front and reads more behind it; at the end of the file nothing follows,
        // and the CR is returned as it is.
        if (pos_ + 1 == end_ && !Refill()) {
            return kError;
        }
        if (pos_ + 1 < end_ && buffer_[pos_ + 1] == '\n') {
            pos_ += 2;
            return '\n';
        }
    }
    ++pos_;
    return c;
}

std::int64_t BufferedFile::Read(void* buffer, std::size_t count) {
    if (!EnterReading()) {
        return -1;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        if (pos_ == end_ && !Refill()) {
            return -1;
        }
        if (pos_ == end_) {
            break;
        }
        std::size_t run = std::min(count - done, end_ - pos_);
        if (text_) {
            const void* cr = std::memchr(buffer_.get() + pos_, '\r', run);
            // Copies only up to the next CR. When a CR comes first the run is 0, and
            // ReadByteSlowly decides whether it belongs to a line end.
            run = cr != nullptr ? static_cast<const unsigned char*>(cr) - (buffer_.get() + pos_)
                                : run;
        }
        if (run == 0) {
            const int c = ReadByteSlowly();
            if (c == kError) {
                return -1;
            }
            if (c == kEnd) {
                break;
            }
            out[done++] = static_cast<unsigned char>(c);
            continue;
        }
        std::memcpy(out + done, buffer_.get() + pos_, run);
        pos_ += run;
        done += run;
    }
    return static_cast<std::int64_t>(done);
}

bool BufferedFile::Write(const void* data, std::size_t count) {
    if (!EnterWriting()) {
        return false;
    }
    const auto* in = static_cast<const unsigned char*>(data);
    const unsigned char* const last = in + count;
    while (in < last) {
        const auto* lf =
            text_ ? static_cast<const unsigned char*>(std::memchr(in, '\n', last - in)) : nullptr;
        const unsigned char* runEnd = lf != nullptr ? lf : last;
        if (!Put(in, static_cast<std::size_t>(runEnd - in))) {
            return false;
        }
        // The line feed itself is not copied but replaced: "a\nb" goes out as "a", CR LF, "b".
        if (lf != nullptr) {
            static const unsigned char kCrLf[2] = {'\r', '\n'};
            if (!Put(kCrLf, 2)) {
                return false;
            }
            ++runEnd;
        }
        in = runEnd;
    }
    return true;
}

bool BufferedFile::Put(const unsigned char* data, std::size_t count) {
    while (count > 0) {
        // A full buffer is written only when more bytes arrive, so data can stay pending until
        // Flush, Close or a change of direction.
        if (end_ == kBufferSize && !WritePending()) {
            return false;
        }
        const std::size_t run = std::min(count, kBufferSize - end_);
        std::memcpy(buffer_.get() + end_, data, run);
        end_ += run;
        data += run;
        count -= run;
    }
    return true;
}

std::int64_t BufferedFile::Seek(std::int64_t offset, int whence) {
    std::int64_t target = offset;
    if (whence == SEEK_CUR) {
        target += Tell();
    } else if (whence == SEEK_END) {
        const std::int64_t length = Length();
        if (length < 0) {
            return -1;
        }
        target += length;
    } else if (whence != SEEK_SET) {
        SetLastFileError(InvalidArgumentError());
        return -1;
    }
    if (target < 0) {
        SetLastFileError(InvalidArgumentError());
        return -1;
    }
    // A target inside the buffer moves only pos_ and makes no system call. With base_ 100 and end_
    // 50, targets 100 to 150 qualify; 150 leaves the buffer used up, and the next read refills it.
    if (mode_ == Mode::Reading && target >= base_ &&
        target <= base_ + static_cast<std::int64_t>(end_)) {
        pos_ = static_cast<std::size_t>(target - base_);
        return target;
    }
    if (mode_ == Mode::Writing && !WritePending()) {
        return -1;
    }
    if (SeekFile(file_, target, SEEK_SET) < 0) {
        return -1;
    }
    mode_ = Mode::Idle;
    pos_ = end_ = 0;
    base_ = target;
    return target;
}

// Offsets count bytes in the file, so in text mode a line end read as one character advances the
// position by 2.
std::int64_t BufferedFile::Tell() const {
    switch (mode_) {
    case Mode::Reading:
        return base_ + static_cast<std::int64_t>(pos_);
    case Mode::Writing:
        return base_ + static_cast<std::int64_t>(end_);
    case Mode::Idle:
        break;
    }
    return base_;
}

std::int64_t BufferedFile::Length() {
    // Pending bytes may extend the file, so they are written before its length is asked.
    if (mode_ == Mode::Writing && !WritePending()) {
        return -1;
    }
    return FileLength(file_);
}

bool BufferedFile::Flush() {
    return mode_ != Mode::Writing || WritePending();
}

bool BufferedFile::Close() {
    const bool written = Flush();
    const bool closed = CloseFile(file_);
    // Keeps the destructor from closing the file a second time. The file is closed even when the
    // flush failed, and the result then reports the failure.
    file_ = NoFile();
    return written && closed;
}

bool BufferedFile::EnterReading() {
    if (!readable_) {
        SetLastFileError(AccessDeniedError());
        return false;
    }
    if (mode_ == Mode::Writing) {
        if (!WritePending()) {
            return false;
        }
        mode_ = Mode::Idle;
    }
    if (mode_ == Mode::Idle) {
        mode_ = Mode::Reading;
        pos_ = end_ = 0;
    }
    return true;
}

bool BufferedFile::EnterWriting() {
    if (!writable_) {
        SetLastFileError(AccessDeniedError());
        return false;
    }
    if (mode_ == Mode::Reading) {
        const std::int64_t position = Tell();
        // Reading ahead left the system's position past the reader's. With base_ 0, end_ 100 and
        // pos_ 10 it stands at 100 and must go back to 10, or the write would land too late in the
        // file.
        if (pos_ != end_ && SeekFile(file_, position, SEEK_SET) < 0) {
            return false;
        }
        base_ = position;
        pos_ = end_ = 0;
    }
    mode_ = Mode::Writing;
    return true;
}

bool BufferedFile::Refill() {
    // Drops the bytes already handed out and keeps the rest, moving base_ by the same amount so
    // that Tell gives the same answer. Callers come with at most one unread byte. Reading nothing
    // still returns true; they see the end of the file by the buffer not having grown.
    base_ += static_cast<std::int64_t>(pos_);
    std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    const std::int64_t got = ReadSome(file_, buffer_.get() + end_, kBufferSize - end_);
    if (got < 0) {
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

bool BufferedFile::WritePending() {
    const bool written = WriteFully(file_, buffer_.get(), end_);
    // Saved because the seek below may change the error the caller is to see.
    const int error = LastFileError();
    if (written && !append_) {
        base_ += static_cast<std::int64_t>(end_);
    } else {
        // An append goes to the file's end wherever base_ stood, and a failed write may have
        // stored a part, so the system is asked for the position.
        base_ = std::max<std::int64_t>(0, SeekFile(file_, 0, SEEK_CUR));
    }
    // The pending bytes are dropped after a failure too, so a later flush does not send them
    // again.
    end_ = 0;
    SetLastFileError(error);
    return written;
}

} // namespace platform
