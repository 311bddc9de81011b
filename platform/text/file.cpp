#include "afx/file.h"

#include "descriptor_io.h"
#include "file_open.h"
#include "os_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

const CRuntimeClass CFile::classCFile = {"CFile", &CObject::classCObject};

namespace {

int Whence(UINT from) {
    switch (from) {
    case CFile::begin:
        return SEEK_SET;
    case CFile::current:
        return SEEK_CUR;
    case CFile::end:
        return SEEK_END;
    default:
        return -1;
    }
}

} // namespace

CFile::CFile() = default;

CFile::~CFile() {
    CFile::Abort();
}

const CRuntimeClass* CFile::GetRuntimeClass() const {
    return &classCFile;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    Abort();
    std::optional<platform::OpenRequest> request = platform::RequestFromFlags(openFlags);
    if (!request) {
        platform::ReportOpenFailure(EINVAL, nullptr, fileName, error);
        return FALSE;
    }
    request->text = false;
    const platform::OpenedFile opened = platform::OpenFile(fileName, *request);
    if (opened.descriptor < 0) {
        platform::ReportOpenFailure(opened.error, opened.path.c_str(), fileName, error);
        return FALSE;
    }
    descriptor_ = opened.descriptor;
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
    const int whence = Whence(from);
    const off_t position = whence < 0 ? -1 : lseek(descriptor_, offset, whence);
    if (position < 0) {
        platform::ThrowSeekError(whence < 0 ? EINVAL : errno, m_strFileName);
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
