/*
 * Implements CFile directly over the operating system's file, without a buffer of its own. Open
 * stores the file and its name; the operations then check that a file is open, call the platform
 * function and turn a failure into a thrown file exception carrying that name. Open instead
 * reports failure by its result, and Close on a closed object does nothing.
 */
#include "afx/file.h"

#include "file_open.h"
#include "os_error.h"
#include "os_file.h"
#include "seek_origin.h"

const CRuntimeClass CFile::classCFile = {"CFile", &CObject::classCObject};

CFile::CFile() = default;

CFile::~CFile() {
    // A destructor should not throw, so this takes Abort, which ignores a failed close, and not
    // Close.
    CFile::Abort();
}

const CRuntimeClass* CFile::GetRuntimeClass() const {
    return &classCFile;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    // The earlier file is closed first, so a failed Open leaves the object without any file.
    Abort();
    const std::optional<platform::FlagsOpened> opened =
        platform::OpenWithFlags(fileName, openFlags, error);
    if (!opened) {
        return FALSE;
    }
    file_ = opened->file;
    m_strFileName = fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (!platform::IsFile(file_)) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    const std::int64_t got = platform::ReadFully(file_, buffer, count);
    if (got < 0) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    // The cast loses nothing, as `got` is at most `count`. Fewer bytes than asked for mean the end
    // of the file, not an error.
    return static_cast<UINT>(got);
}

void CFile::Write(const void* buffer, UINT count) {
    if (!platform::IsFile(file_)) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    if (!platform::WriteFully(file_, buffer, count)) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (!platform::IsFile(file_)) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    const std::int64_t position =
        platform::SeekFile(file_, offset, platform::SeekOrigin(from, m_strFileName));
    if (position < 0) {
        platform::ThrowSeekError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
    if (!platform::IsFile(file_)) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    // Moving by 0 from the current position changes nothing and returns the offset.
    const std::int64_t position = platform::SeekFile(file_, 0, SEEK_CUR);
    if (position < 0) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    if (!platform::IsFile(file_)) {
        platform::ThrowFileError(platform::BadFileError(), m_strFileName);
    }
    const std::int64_t length = platform::FileLength(file_);
    if (length < 0) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
    return static_cast<ULONGLONG>(length);
}

// Nothing is pending here, since Write hands its bytes on before it returns.
void CFile::Flush() {}

void CFile::Close() {
    if (!platform::IsFile(file_)) {
        return;
    }
    const bool closed = platform::CloseFile(file_);
    // Cleared before the throw, so that the destructor or a second Close does not close the same
    // file again.
    file_ = platform::NoFile();
    if (!closed) {
        platform::ThrowFileError(platform::LastFileError(), m_strFileName);
    }
}

void CFile::Abort() {
    if (platform::IsFile(file_)) {
        platform::CloseFile(file_);
        file_ = platform::NoFile();
    }
}
