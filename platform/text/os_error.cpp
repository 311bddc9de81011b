/*
 * Sorts system error numbers into a CFileException cause and a Windows error number, with one
 * table for Windows codes and one for errno values. ReportOpenFailure stores the pair for callers
 * that return a failure, while ThrowFileError and ThrowSeekError raise it as an exception.
 */
#include "os_error.h"

#include "afx/file_exception.h"
#include "os_file.h"
#include "win/library.h"

#include <string>

#ifndef _WIN32
#include <cerrno>
#include <sys/stat.h>
#endif

namespace platform {
namespace {

// Numbers for the errno table; kErrorNegativeSeek also serves ThrowSeekError on both platforms.
constexpr LONG kErrorGenFailure = 31;
constexpr LONG kErrorSharingViolation = 32;
constexpr LONG kErrorDiskFull = 112;
constexpr LONG kErrorNegativeSeek = 131;
constexpr LONG kErrorFilenameTooLong = 206;
constexpr LONG kErrorTooManyOpenFiles = 4;
constexpr LONG kErrorInvalidName = 123;

#ifndef _WIN32
// For "/x/y/z.txt" it asks whether "/x/y" can be found.
bool FolderMissing(const char* path) {
    if (path == nullptr) {
        return false;
    }
    const std::string text(path);
    const std::size_t slash = text.find_last_of('/');
    // "a.txt" lies in the current folder and "/a.txt" in the root, so no folder is looked up for
    // them.
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    struct stat info {};
    return stat(text.substr(0, slash).c_str(), &info) != 0;
}
#endif

} // namespace

#ifdef _WIN32

// Windows names the cause itself; the class library sorts the codes into its causes.
FileError FileErrorFromErrno(int error, const char*) {
    // The code is passed on unchanged in every case, so the exact error survives where several
    // codes share one cause.
    const auto code = static_cast<LONG>(error);
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return {CFileException::fileNotFound, code};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
        return {CFileException::badPath, code};
    case ERROR_TOO_MANY_OPEN_FILES:
        return {CFileException::tooManyOpenFiles, code};
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return {CFileException::accessDenied, code};
    case ERROR_INVALID_HANDLE:
        return {CFileException::invalidFile, code};
    case ERROR_SHARING_VIOLATION:
        return {CFileException::sharingViolation, code};
    case ERROR_LOCK_VIOLATION:
        return {CFileException::lockViolation, code};
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return {CFileException::diskFull, code};
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK:
        return {CFileException::badSeek, code};
    case ERROR_HANDLE_EOF:
        return {CFileException::endOfFile, code};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return {CFileException::hardIO, code};
    default:
        return {CFileException::genericException, code};
    }
}

#else

FileError FileErrorFromErrno(int error, const char* path) {
    switch (error) {
    case ENOENT:
        // ENOENT does not say which part of the path is missing, so the disk is asked again.
        // Without a path the answer is always a missing file.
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
    // OpenFile reports a folder with EISDIR; it comes out as access denied, like a missing
    // permission.
    case EISDIR:
        return {CFileException::accessDenied, ERROR_ACCESS_DENIED};
    case EMFILE:
    case ENFILE:
        return {CFileException::tooManyOpenFiles, kErrorTooManyOpenFiles};
    case EBADF:
        return {CFileException::invalidFile, ERROR_INVALID_HANDLE};
    case ENOSPC:
    // A used-up quota and a file over the size limit count as a full disk too.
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
    // Errors without a case of their own, such as EXDEV from a rename across file systems, become
    // a general failure.
    default:
        return {CFileException::genericException, kErrorGenFailure};
    }
}

#endif

// `path` is used to sort the error and `fileName` is what the exception shows. With a null
// `exception` the last error is still set.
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

// No path is passed on, so ENOENT always becomes fileNotFound here.
void ThrowFileError(int error, const wchar_t* fileName) {
    const FileError reported = FileErrorFromErrno(error);
    AfxThrowFileException(reported.cause, reported.osError, fileName);
}

// The cause is fixed and the number still varies: an invalid argument, which is what a seek before
// the start of the file gives, becomes kErrorNegativeSeek, while EBADF keeps ERROR_INVALID_HANDLE.
void ThrowSeekError(int error, const wchar_t* fileName) {
    const FileError reported = FileErrorFromErrno(error);
    AfxThrowFileException(CFileException::badSeek,
                          error == InvalidArgumentError() ? kErrorNegativeSeek : reported.osError,
                          fileName);
}

} // namespace platform
