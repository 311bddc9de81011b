#include "os_error.h"

#include "afx/file_exception.h"
#include "win/library.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr LONG kErrorGenFailure = 31;
constexpr LONG kErrorSharingViolation = 32;
constexpr LONG kErrorDiskFull = 112;
constexpr LONG kErrorNegativeSeek = 131;
constexpr LONG kErrorFilenameTooLong = 206;
constexpr LONG kErrorTooManyOpenFiles = 4;
constexpr LONG kErrorInvalidName = 123;

bool FolderMissing(const char* path) {
    if (path == nullptr) {
        return false;
    }
    const std::string text(path);
    const std::size_t slash = text.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    struct stat info {};
    return stat(text.substr(0, slash).c_str(), &info) != 0;
}

} // namespace

FileError FileErrorFromErrno(int error, const char* path) {
    switch (error) {
    case ENOENT:
        return FolderMissing(path) ? FileError{CFileException::badPath, ERROR_PATH_NOT_FOUND}
                                   : FileError{CFileException::fileNotFound, ERROR_FILE_NOT_FOUND};
    case ENOTDIR:
        return {CFileException::badPath, ERROR_PATH_NOT_FOUND};
    case EILSEQ:
        return {CFileException::badPath, kErrorInvalidName};
    case ENAMETOOLONG:
        return {CFileException::badPath, kErrorFilenameTooLong};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return {CFileException::accessDenied, ERROR_ACCESS_DENIED};
    case EMFILE:
    case ENFILE:
        return {CFileException::tooManyOpenFiles, kErrorTooManyOpenFiles};
    case EBADF:
        return {CFileException::invalidFile, ERROR_INVALID_HANDLE};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {CFileException::diskFull, kErrorDiskFull};
    case EINVAL:
        return {CFileException::genericException, ERROR_INVALID_PARAMETER};
    case ESPIPE:
        return {CFileException::badSeek, kErrorNegativeSeek};
    case EBUSY:
    case ETXTBSY:
        return {CFileException::sharingViolation, kErrorSharingViolation};
    case EIO:
        return {CFileException::hardIO, kErrorGenFailure};
    default:
        return {CFileException::genericException, kErrorGenFailure};
    }
}

void ReportOpenFailure(int error, const char* path, const wchar_t* fileName,
                       CFileException* exception) {
    const FileError reported = FileErrorFromErrno(error, path);
    SetLastError(static_cast<DWORD>(reported.osError));
    if (exception != nullptr) {
        exception->m_cause = reported.cause;
        exception->m_lOsError = reported.osError;
        exception->m_strFileName = fileName != nullptr ? fileName : L"";
    }
}

void ThrowFileError(int error, const wchar_t* fileName) {
    const FileError reported = FileErrorFromErrno(error);
    AfxThrowFileException(reported.cause, reported.osError, fileName);
}

void ThrowSeekError(int error, const wchar_t* fileName) {
    const FileError reported = FileErrorFromErrno(error);
    AfxThrowFileException(CFileException::badSeek,
                          error == EINVAL ? kErrorNegativeSeek : reported.osError, fileName);
}

} // namespace platform
