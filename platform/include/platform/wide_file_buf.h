// The platform's file buffer for wide output streams: wide text converted by the imbued
// locale's std::codecvt<wchar_t, char, mbstate_t> into bytes, in the platform's text mode
// (LF written as CR LF) unless opened binary, opened by wide path with a share flag.
//
// Conversion happens as text arrives, into a byte buffer that is written in large blocks.
// A character that the conversion rejects ends the output for good: the bytes of the text
// before it still reach the file, that character and everything after it write nothing,
// and every later output operation fails. An insertion of a string learns of a rejection
// within that string at once (xsputn gives fewer characters than asked); a single character
// put into the buffer learns of it at the next conversion (the next string, overflow, sync,
// or close). A failed write is reported the same way. Nothing here throws, whatever the
// facet or the operating system does.
#pragma once

#include <cwchar>
#include <ios>
#include <locale>
#include <memory>
#include <streambuf>
#include <string>

namespace platform {

class BufferedFile;

class WideFileBuf : public std::basic_streambuf<wchar_t> {
public:
    WideFileBuf();
    WideFileBuf(const WideFileBuf&) = delete;
    WideFileBuf& operator=(const WideFileBuf&) = delete;
    // Closes the file if it is open, after writing what is pending; reports nothing.
    ~WideFileBuf() override;

    // Null when a file is already open, `mode` is not one the standard allows, the share
    // flag is unknown, or the file cannot be opened (nothing is created then).
    WideFileBuf* open(const wchar_t* fileName, std::ios_base::openmode mode, int shareFlag);
    // Converts and writes what is pending and closes the file (in any case). Null when no
    // file was open, or a rejected character, a write or the close failed on the way.
    WideFileBuf* close();
    bool is_open() const;
    // A character was rejected or a write failed since the file was opened.
    bool failed() const { return failed_; }

protected:
    void imbue(const std::locale& locale) override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char_type* text, std::streamsize count) override;
    int sync() override;

private:
    using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;
    static constexpr std::size_t kWideSize = 2048;

    // Converts [from, end) into bytes for the file. Gives the number of characters taken:
    // all, or those before a rejection (which fails the buffer) or before an unfinished
    // sequence at the end.
    std::size_t Convert(const wchar_t* from, const wchar_t* end);
    // Converts the put area into bytes for the file. Gives the number of its characters
    // taken before a rejection (all of them when none); characters of an unfinished
    // sequence at its end stay in the put area for the next time.
    std::size_t Drain();
    void Fail();

    std::unique_ptr<BufferedFile> file_;
    const Codecvt* codecvt_ = nullptr;
    std::mbstate_t state_{};
    std::unique_ptr<wchar_t[]> wide_;
    bool failed_ = false;
};

} // namespace platform
