// The operating system's errors as the class library reports them.
#pragma once

#include "win/types.h"

class CFileException;

namespace platform {

struct FileError {
    int cause;    // a CFileException cause
    LONG osError; // a Windows error number
};

// `path` (UTF-8, may be null) tells a missing folder from a missing file.
FileError FileErrorFromErrno(int error, const char* path = nullptr);

// Fills in `exception` when given, and sets the thread's last error.
void ReportOpenFailure(int error, const char* path, const wchar_t* fileName,
                       CFileException* exception);

// Throws the CFileException for `error` on the file `fileName`; a seek reports every error
// as a bad seek, as the class library does.
[[noreturn]] void ThrowFileError(int error, const wchar_t* fileName);
[[noreturn]] void ThrowSeekError(int error, const wchar_t* fileName);

} // namespace platform
