// CStdioFile: the class library's buffered file, with the platform's text mode.
//
// Text mode (typeText, or no type bit) reads CR LF as LF and writes LF as CR LF; typeBinary
// passes every byte. Positions are offsets of bytes in the file in either mode: after
// reading a CR LF as one LF the position is behind both bytes, and seeking to an offset
// between a CR and its LF reads the LF alone. Seeking back to a position that was read from
// costs no system call while the bytes are still buffered. A Ctrl+Z byte is an ordinary
// byte in text mode too (it does not end the file).
//
// Errors are reported as CFile's are (CFileException thrown by Read, Write, Seek,
// GetPosition, Flush and Close; Open gives FALSE). Writes are buffered, so a write error
// may surface in a later Write, in Flush or in Close. The destructor closes the file and
// reports nothing: call Close to learn whether everything reached the file.
//
// The base string operations treat the file's bytes as text in the active code page:
// ReadString(CString&) reads a line without its line feed and gives FALSE at the end of
// the file; ReadString(LPTSTR, UINT) reads at most nMax - 1 characters of a line, its line
// feed included, and gives null at the end (a character beyond U+FFFF that does not fit
// whole is left for the next call; with room for one unit only its first half is stored);
// WriteString writes the text as it is.
#pragma once

#include "afx/file.h"

#include <memory>

namespace platform {
class BufferedFile;
}

class CStdioFile : public CFile {
public:
    CStdioFile();
    ~CStdioFile() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCStdioFile;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    virtual void WriteString(LPCTSTR text);
    virtual BOOL ReadString(CString& line);
    virtual LPTSTR ReadString(LPTSTR buffer, UINT nMax);

private:
    platform::BufferedFile& Stream() const;
    // One character (one or two UTF-16 units) of the base string operations; FALSE at the
    // end of the file.
    BOOL ReadAnsiChar(WCHAR units[2], UINT& count);

    std::unique_ptr<platform::BufferedFile> stream_;
};
