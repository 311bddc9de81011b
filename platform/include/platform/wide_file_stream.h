// The platform's wide file output stream: std::basic_ofstream<wchar_t> as the platform's
// standard library has it, with the platform's file buffer (win/wide_file_buf.h) in place
// of the C library's: open takes a wide path, a mode (std::ios_base::out by default: create
// or empty, text mode) and a share flag (_SH_DENYNO by default); rdbuf, is_open, open and
// close work on that buffer.
//
// State: fail after an open that failed (or an open of a stream already open); bad once a
// rejected character or a failed write has been met, at the latest at the flush or close
// that meets it; fail after a close that failed. Insertion, flush, close and the destructor
// throw nothing unless the caller asks for exceptions with exceptions().
//
// open, is_open, close and rdbuf hide the base class's: called through a pointer or a
// reference to std::basic_ofstream<wchar_t> they reach the C library's own file buffer,
// which this stream never uses.
#pragma once

#include "platform/wide_file_buf.h"
#include "win/runtime_file.h"

#include <fstream>

namespace platform {

class WideFileStream : public std::basic_ofstream<wchar_t> {
public:
    WideFileStream();
    WideFileStream(const WideFileStream&) = delete;
    WideFileStream& operator=(const WideFileStream&) = delete;

    void open(const wchar_t* fileName, std::ios_base::openmode mode = std::ios_base::out,
              int shareFlag = _SH_DENYNO);
    bool is_open() const { return buffer_.is_open(); }
    void close();
    WideFileBuf* rdbuf() const { return const_cast<WideFileBuf*>(&buffer_); }

private:
    WideFileBuf buffer_;
};

} // namespace platform
