// CFile: the class library's binary file, unbuffered, over the operating system's file.
//
// Open gives FALSE when the file cannot be opened and fills in the caller's CFileException,
// if one is given; it never throws. Read, Write, Seek, GetPosition, GetLength, Flush and
// Close throw a CFileException (see afx/exception.h for how it is freed) when the operating
// system reports an error, or when no file is open. Read at the end of the file gives 0.
// The destructor closes an open file and reports nothing.
//
// Opening: no access bit opens for reading only; modeCreate creates the file or empties an
// existing one (keeps it with modeNoTruncate); without it the file must exist. A folder is
// not a file. Opening an object that is already open closes its file first. The share bits
// are accepted and not enforced on Linux, which has no mandatory file locks; on Windows
// they are the file's share mode (the compatibility mode is exclusive). The type bits
// (typeText, typeBinary) belong to CStdioFile: a CFile is always binary.
#pragma once

#include "afx/cstring.h"
#include "afx/file_exception.h"
#include "afx/object.h"

#include <cstdint>

using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;

class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCFile;

    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();

    CString GetFilePath() const { return m_strFileName; }

protected:
    CString m_strFileName;

private:
#ifdef _WIN32
    HANDLE file_ = INVALID_HANDLE_VALUE;
#else
    int file_ = -1; // a descriptor
#endif
};
