// A buffered file over the operating system's file, with the platform's text mode: CR LF reads as
// LF, LF writes as CR LF. Positions are byte offsets in the file in both modes.
//
// Reading and writing share one buffer. While reading, a seek to a position still in the
// buffer only moves within it, so that a reader that looks a few bytes ahead and goes back
// costs no system call. Errors are reported by results with the last file error set
// (os_file.h); nothing throws.
#pragma once

#include "file_open.h"

#include <cstdint>
#include <memory>

namespace platform {

class BufferedFile {
public:
    static constexpr int kEnd = -1;
    static constexpr int kError = -2;

    // Takes over `file`.
    BufferedFile(OsFile file, const OpenRequest& request);
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;
    // Writes what is pending and closes; errors are lost (call Close to see them).
    ~BufferedFile();

    // The next byte (in text mode a CR LF gives LF), kEnd at the end, kError on error.
    int ReadByte() {
        if (mode_ == Mode::Reading && pos_ < end_) {
            const unsigned char c = buffer_[pos_];
            if (c != '\r' || !text_) {
                ++pos_;
                return c;
            }
        }
        return ReadByteSlowly();
    }
    // Bytes read, fewer than `count` only at the end of the file; -1 on error.
    std::int64_t Read(void* buffer, std::size_t count);
    bool Write(const void* data, std::size_t count);
    // The new position, or -1 on error. `whence` is SEEK_SET, SEEK_CUR or SEEK_END.
    std::int64_t Seek(std::int64_t offset, int whence);
    std::int64_t Tell() const;
    // The file's length with what is pending written; -1 on error.
    std::int64_t Length();
    bool Flush();
    // Writes what is pending and closes the file (in any case); false if either failed.
    bool Close();

private:
    enum class Mode { Idle, Reading, Writing };
    static constexpr std::size_t kBufferSize = 64 * 1024;

    int ReadByteSlowly();
    bool EnterReading();
    bool EnterWriting();
    // Keeps the unread bytes and reads more behind them; false on error.
    bool Refill();
    // Writes buffer_[0, end_) out and empties it, staying in the mode it is in.
    bool WritePending();
    bool Put(const unsigned char* data, std::size_t count);

    OsFile file_;
    bool readable_;
    bool writable_;
    bool text_;
    bool append_;
    Mode mode_ = Mode::Idle;
    std::unique_ptr<unsigned char[]> buffer_;
    // Reading: buffer_[pos_, end_) is unread, buffer_[0] is at offset base_. Writing:
    // buffer_[0, end_) is pending, to go at offset base_. Idle: base_ is the file's
    // offset.
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::int64_t base_ = 0;
};

} // namespace platform
