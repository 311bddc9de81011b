// CFileException: a file operation that failed, with the class library's cause code, the
// operating system's error (a Windows error number) and the file's name.
#pragma once

#include "afx/cstring.h"
#include "afx/exception.h"

// Throws a new CFileException (as a pointer; the handler calls Delete()).
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

class CFileException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCFileException;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

private:
    friend void AfxThrowFileException(int, LONG, LPCTSTR);
};
