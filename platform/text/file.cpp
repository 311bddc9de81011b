#include "afx/file.h"

#include "descriptor_io.h"
#include "file_open.h"
#include "os_error.h"
#include "seek_origin.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

const CRuntimeClass CFile::classCFile = {"CFile", &CObject::classCObject};

CFile::CFile() = default;

CFile::~CFile() {
    CFile::Abort();
}

const CRuntimeClass* CFile::GetRuntimeClass() const {
    return &classCFile;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    Abort();
    const std::optional<platform::FlagsOpened> opened =
        platform::OpenWithFlags(fileName, openFlags, error);
    if (!opened) {
        return FALSE;
    }
    descriptor_ = opened->descriptor;
    m_strFileName = fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (descriptor_ < 0) {
        platform::ThrowFileError(EBADF, m_strFileName);
    }
    const ssize_t got = platform::ReadFully(descriptor_, buffer, count);
    if (got < 0) {
        platform::ThrowFileError(errno, m_strFileName);
    }
    return static_cast<UINT>(got);
}

void CFile::Write(const void* buffer, UINT count) {
    if (descriptor_ < 0) {
        platform::ThrowFileError(EBADF, m_strFileName);
    }
    if (!platform::WriteFully(descriptor_, buffer, count)) {
        platform::ThrowFileError(errno, m_strFileName);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (descriptor_ < 0) {
        platform::ThrowFileError(EBADF, m_strFileName);
    }
    const off_t position = lseek(descriptor_, offset, platform::SeekOrigin(from, m_strFileName));
    if (position < 0) {
        platform::ThrowSeekError(errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
    const off_t position = descriptor_ < 0 ? -1 : lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0) {
        platform::ThrowFileError(descriptor_ < 0 ? EBADF : errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    struct stat info {};
    if (descriptor_ < 0 || fstat(descriptor_, &info) != 0) {
        platform::ThrowFileError(descriptor_ < 0 ? EBADF : errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(info.st_size);
}

void CFile::Flush() {}

void CFile::Close() {
    if (descriptor_ < 0) {
        return;
    }
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) {
        platform::ThrowFileError(errno, m_strFileName);
    }
}

void CFile::Abort() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}
