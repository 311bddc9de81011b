// IxCStdioFile: the system's text file. Reads and writes 16-bit characters in one of four
// encodings; in the ANSI code page, characters that the code page lacks travel as the
// escape \U+XXXX (a backslash, U, a plus sign, four hexadecimal digits).
//
// No byte-order mark is read, skipped or written, and the encoding is never guessed.
// A four-byte UTF-8 sequence gives its character as a surrogate pair: the first half, then
// the second half at the next read. A UTF-8 sequence cut short by the end of the file is
// converted from the bytes that were read. When the ANSI code page is UTF-8 itself, the
// ANSI encoding reads and writes UTF-8 sequences (with the escape).
#pragma once

#include "afx/stdio_file.h"

// The encodings that IxCStdioFile reads and writes.
enum TextEncoding {
    encodingAnsi = 1,    // the ANSI code page; a lead byte begins a two-byte character
    encodingUtf8 = 2,    // UTF-8
    encodingUtf16LE = 3, // 16-bit units, low byte first
    encodingUtf16BE = 4, // 16-bit units, high byte first
};

class IxCStdioFile : public CStdioFile {
public:
    // The length of an escape, and the most bytes that one character takes.
    enum { escapeLength = 7, maxCharBytes = 8 };

    IxCStdioFile();
    ~IxCStdioFile() override;

    void WriteString(LPCTSTR lpsz) override;
    BOOL ReadString(CString& rString) override;
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax) override;

    // Settings; the construction gives encodingAnsi with escapes and without the class's
    // own CR LF translation. SetEncoding refuses a value that is no TextEncoding.
    BOOL SetEncoding(int nEncoding);
    void SetEscapes(BOOL bEscapes) { m_bEscapes = bEscapes != FALSE; }
    void SetCrLf(BOOL bCrLf) { m_bCrLf = bCrLf != FALSE; }
    int GetEncoding() const { return m_nEncoding; }

    // An optional write buffer, owned by the caller: WriteString collects the bytes in it
    // and writes them out whenever 8 bytes or fewer remain free. A buffer of 8 bytes or
    // less is refused; null detaches. FlushWriteBuffer writes out what is left; call it
    // before Close and before detaching.
    BOOL SetWriteBuffer(BYTE* pBuf, UINT nSize);
    void FlushWriteBuffer();

    // One character to 0 to 7 bytes in the file's encoding.
    UINT EncodeChar(WCHAR ch, BYTE* pOut) const;
    // The escape of `ch`: 7 bytes.
    static UINT FormatEscape(WCHAR ch, BYTE* pOut);

private:
    BOOL ReadChar(WCHAR& ch);
    BOOL ReadCharMultiByte(WCHAR& ch);
    BOOL ReadCharDbcs(BYTE lead, WCHAR& ch);
    BOOL ReadCharUtf16(WCHAR& ch);
    void ReadLineEnd(WCHAR& ch);
    void ReadEscape(WCHAR& ch);
    void ReadUtf8Sequence(BYTE lead, WCHAR& ch);
    BOOL TakePendingHalf(WCHAR& ch);
    UINT EncodeAt(LPCTSTR& lpsz, BYTE* pOut) const;
    BOOL WritesUtf8() const;

    int m_nEncoding;
    bool m_bEscapes;
    bool m_bCrLf;
    BYTE* m_pWriteBuf;
    UINT m_nWriteBufSize;
    UINT m_nWriteBufUsed;
    UINT m_nWriteBufReserve;
    // The second half of a surrogate pair read from a four-byte UTF-8 sequence, and the
    // file position behind that sequence, where it belongs.
    WCHAR m_chPendingHalf;
    ULONGLONG m_nPendingPos;
};
