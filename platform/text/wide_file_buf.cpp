/*
 * Implements an output stream buffer that takes wide characters, converts them with the locale's
 * codecvt facet and writes the bytes to a buffered file. Characters wait in wide_ until Drain
 * passes them to Convert, which does the writing; xsputn sends long text to Convert directly when
 * nothing is waiting. A sequence cut off at the end of the text stays at the front of the buffer
 * until more arrives. Once Fail has set failed_, no more text is taken until the file is closed
 * and opened again.
 */
#include "platform/wide_file_buf.h"

#include "buffered_file.h"
#include "file_open.h"
#include "win/runtime_file.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kByteChunk = 8192;

} // namespace

WideFileBuf::WideFileBuf() : wide_(std::make_unique<wchar_t[]>(kWideSize)) {
    // Sets codecvt_ before first use. No file is open yet, so nothing is drained.
    imbue(getloc());
}

WideFileBuf::~WideFileBuf() {
    close();
}

bool WideFileBuf::is_open() const {
    return file_ != nullptr;
}

WideFileBuf* WideFileBuf::open(const wchar_t* fileName, std::ios_base::openmode mode,
                               int shareFlag) {
    std::optional<OpenRequest> request = RequestFromOpenMode(mode);
    // A buffer that is already open refuses a second open and keeps its file.
    if (is_open() || !request || !ShareFlagValid(shareFlag)) {
        return nullptr;
    }
    request->shareFlag = shareFlag;
    const OpenedFile opened = OpenFile(fileName, *request);
    if (!IsFile(opened.file)) {
        return nullptr;
    }
    file_ = std::make_unique<BufferedFile>(opened.file, *request);
    // For the ate mode, opening includes the move to the end; if that fails the file is given up
    // and the buffer stays closed.
    if ((mode & std::ios_base::ate) != 0 && file_->Seek(0, SEEK_END) < 0) {
        file_.reset();
        return nullptr;
    }
    failed_ = false;
    state_ = std::mbstate_t{};
    setp(wide_.get(), wide_.get() + kWideSize);
    return this;
}

// Finishes the text, flushes and closes the file. Each step runs even when an earlier one failed,
// so the file is released in any case, and the result is null if anything went wrong.
WideFileBuf* WideFileBuf::close() {
    if (!is_open()) {
        return nullptr;
    }
    bool ok = !failed_;
    if (ok) {
        try {
            const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
            // Whatever is still pending now is a sequence the text never finished.
            ok = Drain() == pending && pptr() == pbase() && !failed_;
        } catch (...) {
            ok = false; // a facet of the caller's threw: the rest is lost, the file closes
        }
        if (!ok) {
            Fail();
        }
    }
    // Flushed even after a failed conversion, so that the bytes written before the fault still
    // reach the file.
    if (!file_->Flush()) {
        Fail();
        ok = false;
    }
    const bool closed = file_->Close();
    file_.reset();
    setp(nullptr, nullptr);
    return ok && closed ? this : nullptr;
}

void WideFileBuf::imbue(const std::locale& locale) {
    if (is_open() && !failed_) {
        // Text already accepted is converted with the old facet before the pointer changes.
        Drain();
    }
    codecvt_ = &std::use_facet<Codecvt>(locale);
}

WideFileBuf::int_type WideFileBuf::overflow(int_type c) {
    // Without a put area each character put comes here, so this test is what turns away output
    // after close or Fail.
    if (!is_open() || failed_) {
        return traits_type::eof();
    }
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    if (Drain() < pending || failed_) {
        return traits_type::eof();
    }
    // Called with end-of-file there is no character to store; the draining was the whole task, and
    // the result must be some other value to mean success.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    if (pptr() == epptr()) {
        Fail(); // an unfinished sequence as long as the whole buffer
        return traits_type::eof();
    }
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// Returns how many characters were taken, counting those converted and those left waiting in the
// buffer. Less than count means a failure.
std::streamsize WideFileBuf::xsputn(const char_type* text, std::streamsize count) {
    std::streamsize taken = 0;
    while (taken < count && is_open() && !failed_) {
        if (pptr() == pbase()) {
            // Nothing waits: convert the text where it is, keep only an unfinished end.
            const std::size_t converted = Convert(text + taken, text + count);
            taken += static_cast<std::streamsize>(converted);
            if (failed_) {
                break;
            }
            // What Convert left without failing is an unfinished sequence. It is kept in the
            // buffer and counts as taken.
            const std::size_t rest = static_cast<std::size_t>(count - taken);
            if (rest > kWideSize) {
                Fail();
                break;
            }
            std::memcpy(pbase(), text + taken, rest * sizeof(char_type));
            pbump(static_cast<int>(rest));
            return count;
        }
        // Join the characters that wait with the first of these.
        const std::size_t before = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t room = static_cast<std::size_t>(epptr() - pptr());
        const std::size_t run = std::min(room, static_cast<std::size_t>(count - taken));
        // No room means that a drain left the buffer full, so the sequence cannot be completed.
        if (run == 0) {
            Fail();
            break;
        }
        std::memcpy(pptr(), text + taken, run * sizeof(char_type));
        pbump(static_cast<int>(run));
        const std::size_t converted = Drain();
        if (failed_) {
            // Only the characters of this string before the rejected one count as taken.
            taken += converted > before ? static_cast<std::streamsize>(converted - before) : 0;
            break;
        }
        // The whole run counts, because what was not converted now waits in the buffer.
        taken += static_cast<std::streamsize>(run);
    }
    return taken;
}

int WideFileBuf::sync() {
    if (!is_open()) {
        return -1;
    }
    if (!failed_) {
        // An unfinished sequence may stay behind without making the call fail; it waits for more
        // text.
        Drain();
    }
    const bool flushed = file_->Flush();
    if (!flushed) {
        Fail();
    }
    return failed_ ? -1 : 0;
}

// Converts in chunks of up to kByteChunk bytes and returns how many characters were used. It stops
// early on an error or at an unfinished sequence, and failed_ tells the two apart.
std::size_t WideFileBuf::Convert(const wchar_t* from, const wchar_t* end) {
    const wchar_t* const start = from;
    char bytes[kByteChunk];
    while (from < end) {
        const wchar_t* next = from;
        char* to = bytes;
        const Codecvt::result result =
            codecvt_->out(state_, from, end, next, bytes, bytes + kByteChunk, to);
        // Either input used or bytes produced counts, since a facet may take a unit into state_
        // before it has bytes to give.
        const bool progress = next > from || to > bytes;
        // Bytes are written before the result is examined, so the good characters ahead of a bad
        // one are not lost. If the write fails, this chunk's characters are not counted.
        if (to > bytes && !file_->Write(bytes, static_cast<std::size_t>(to - bytes))) {
            Fail();
            return static_cast<std::size_t>(from - start);
        }
        from = next;
        // An answer of noconv is an error too: wide characters cannot go out as bytes unconverted.
        if (result == Codecvt::error || result == Codecvt::noconv) {
            Fail();
            break;
        }
        if (!progress) {
            break; // an unfinished sequence: wait for the rest
        }
    }
    return static_cast<std::size_t>(from - start);
}

// Converts what waits and moves the unfinished end to the front: of 10 characters with 9
// converted, the last becomes the first and pptr stands at 1.
std::size_t WideFileBuf::Drain() {
    wchar_t* const base = pbase();
    const wchar_t* const end = pptr();
    const std::size_t converted = Convert(base, end);
    // Fail has removed the put area, so there is nothing to move, and setting it again would let
    // more characters in.
    if (failed_) {
        return converted;
    }
    const std::size_t rest = static_cast<std::size_t>(end - base) - converted;
    std::memmove(base, base + converted, rest * sizeof(wchar_t));
    setp(wide_.get(), wide_.get() + kWideSize);
    pbump(static_cast<int>(rest));
    return converted;
}

void WideFileBuf::Fail() {
    failed_ = true;
    // With no put area, each later character must go through overflow, which refuses it.
    setp(nullptr, nullptr);
}

} // namespace platform
