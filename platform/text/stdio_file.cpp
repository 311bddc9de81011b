/*
 * Implements a file object for text over a buffered stream that exists only while a file is open.
 * Calls that need the stream get it through Stream(), which throws when nothing is open, while
 * Flush, Close and Abort accept a closed object. Text is stored in the active code page:
 * WriteString converts a whole string and passes it to Write, and both ReadString forms take one
 * character at a time from ReadAnsiChar, which draws its bytes from Read. Failures of the stream
 * become exceptions that carry the file name kept by Open.
 */
#include "afx/stdio_file.h"

#include "buffered_file.h"
#include "file_open.h"
#include "os_error.h"
#include "seek_origin.h"

#include "win/codepage.h"

#include <string>

const CRuntimeClass CStdioFile::classCStdioFile = {"CStdioFile", &CFile::classCFile};

namespace {

// The bytes of one character in the active code page that begin with `lead`.
UINT CharacterLength(BYTE lead) {
    if (GetACP() != CP_UTF8) {
        return IsDBCSLeadByte(lead) ? 2 : 1;
    }
    // The lead byte alone decides: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. A
    // stray continuation byte such as 0x80 counts as a character of one byte, so a reader still
    // moves forward.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

CStdioFile::CStdioFile() = default;

CStdioFile::~CStdioFile() {
    // The qualified name fixes which Abort runs. Unlike Close, it reports nothing by exception, as
    // a destructor must not throw.
    CStdioFile::Abort();
}

const CRuntimeClass* CStdioFile::GetRuntimeClass() const {
    return &classCStdioFile;
}

platform::BufferedFile& CStdioFile::Stream() const {
    if (!stream_) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    return *stream_;
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    // A file already open is dropped first, so a failed Open leaves the object closed rather than
    // on the old file. The stored name changes only on success.
    Abort();
    const std::optional<platform::FlagsOpened> opened =
        platform::OpenWithFlags(fileName, openFlags, error);
    if (!opened) {
        return FALSE;
    }
    stream_ = std::make_unique<platform::BufferedFile>(opened->file, opened->request);
    m_strFileName = fileName;
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    platform::BufferedFile& stream = Stream();
    // Readers of text ask for a few bytes at a time: those come byte by byte from the buffer.
    constexpr UINT kFewBytes = 16;
    auto* out = static_cast<unsigned char*>(buffer);
    // A single byte is tested for success first. Only a negative result needs telling apart: the
    // end gives a count of 0, anything else throws.
    if (count == 1) {
        const int c = stream.ReadByte();
        if (c >= 0) {
            out[0] = static_cast<unsigned char>(c);
            return 1;
        }
        if (c == platform::BufferedFile::kEnd) {
            return 0;
        }
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    if (count <= kFewBytes) {
        for (UINT done = 0; done < count; ++done) {
            const int c = stream.ReadByte();
            if (c == platform::BufferedFile::kEnd) {
                // The end of the file gives a short count, not an error: with 3 bytes left, a
                // request for 10 returns 3. A count of 0 skips the loop and returns 0.
                return done;
            }
            if (c == platform::BufferedFile::kError) {
                platform::ThrowFileError(platform::LastFileError(), m_strFileName);
            }
            out[done] = static_cast<unsigned char>(c);
        }
        return count;
    }
    const ssize_t got = stream.Read(buffer, count);
    if (got < 0) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<UINT>(got);
}

void CStdioFile::Write(const void* buffer, UINT count) {
    // With a count of 0 the stream is not asked for, so an empty write does not throw even when
    // the file is closed.
    if (count > 0 && !Stream().Write(buffer, count)) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    platform::BufferedFile& stream = Stream();
    // The origin is translated before the stream moves, so a bad origin throws with the position
    // unchanged.
    const std::int64_t position = stream.Seek(offset, platform::SeekOrigin(from, m_strFileName));
    if (position < 0) {
        platform::ThrowSeekError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CStdioFile::GetPosition() const {
    return static_cast<ULONGLONG>(Stream().Tell());
}

ULONGLONG CStdioFile::GetLength() const {
    const std::int64_t length = Stream().Length();
    if (length < 0) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<ULONGLONG>(length);
}

void CStdioFile::Flush() {
    if (stream_ && !stream_->Flush()) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
}

void CStdioFile::Close() {
    if (!stream_) {
        return;
    }
    const bool closed = stream_->Close();
    // The error is fetched before the stream is destroyed, since that could replace it. The stream
    // goes before the throw, so the object is closed even when closing failed.
    const int error = platform::LastFileError();
    stream_.reset();
    if (!closed) {
        platform::ThrowFileError(error, m_strFileName);
    }
}

void CStdioFile::Abort() {
    stream_.reset();
}

void CStdioFile::WriteString(LPCTSTR text) {
    if (text == nullptr || text[0] == L'\0') {
        return;
    }
    // A length of -1 makes the size include the terminating zero. In UTF-8 a lone U+00E9 gives 3,
    // and the Write below sends size - 1, which is 2 bytes.
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0 &&
        WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), size, nullptr, nullptr) == size) {
        Write(bytes.data(), static_cast<UINT>(size - 1));
    }
}

// Reads one character as one or two UTF-16 units. FALSE means that the file ended before its first
// byte; errors come as exceptions from Read.
BOOL CStdioFile::ReadAnsiChar(WCHAR units[2], UINT& count) {
    BYTE bytes[4];
    if (Read(bytes, 1) != 1) {
        return FALSE;
    }
    const UINT length = CharacterLength(bytes[0]);
    // The file may end inside a character, so only the bytes that arrived are converted.
    const UINT got = 1 + (length > 1 ? Read(bytes + 1, length - 1) : 0);
    const int converted = MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(bytes),
                                              static_cast<int>(got), units, 2);
    // A failed conversion still yields one unit, U+FFFD, so callers always have a character to
    // store and do not take bad bytes for the end of the file.
    count = converted > 0 ? static_cast<UINT>(converted) : 1;
    if (converted <= 0) {
        units[0] = 0xFFFD;
    }
    return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
    line.Empty();
    BOOL readAny = FALSE;
    WCHAR units[2];
    UINT count = 0;
    while (ReadAnsiChar(units, count)) {
        readAny = TRUE;
        if (units[0] == L'\n') {
            // The newline is consumed but not stored. An empty line therefore returns TRUE with an
            // empty string, and only the end of the file returns FALSE.
            break;
        }
        for (UINT i = 0; i < count; ++i) {
            line += units[i];
        }
    }
    return readAny;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT nMax) {
    if (buffer == nullptr || nMax == 0) {
        return nullptr;
    }
    UINT stored = 0;
    WCHAR units[2];
    UINT count = 0;
    // One place is kept for the terminating zero. With nMax of 1 nothing is read, and the call
    // returns null with an empty string in the buffer.
    while (stored + 1 < nMax && ReadAnsiChar(units, count)) {
        if (stored > 0 && stored + count + 1 > nMax) {
            // No room for both halves of the pair: leave the character (four bytes of UTF-8,
            // the only form that gives a pair) for the next call.
            Seek(-4, CFile::current);
            break;
        }
        count = stored + count + 1 > nMax ? 1 : count;
        for (UINT i = 0; i < count; ++i) {
            // Here the newline is stored, unlike in the CString form, so a caller can tell a
            // finished line from one cut short by nMax.
            buffer[stored++] = units[i];
        }
        if (units[0] == L'\n') {
            break;
        }
    }
    buffer[stored] = L'\0';
    return stored > 0 ? buffer : nullptr;
}
