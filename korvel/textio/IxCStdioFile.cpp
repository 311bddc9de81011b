#include "IxCStdioFile.h"

#include "win/codepage.h"

namespace {

const BYTE kCr = 0x0D;
const BYTE kLf = 0x0A;
const BYTE kBackslash = 0x5C;
// Bytes that the write buffer keeps free for the next character.
const UINT kReserve = 8;

int HexValue(BYTE b) {
    if (b >= '0' && b <= '9') {
        return b - '0';
    }
    if (b >= 'A' && b <= 'F') {
        return b - 'A' + 10;
    }
    if (b >= 'a' && b <= 'f') {
        return b - 'a' + 10;
    }
    return -1;
}

bool IsEscapeLetter(BYTE b) {
    return b == 'U' || b == 'u' || b == 'M' || b == 'm';
}

// `pSeq` holds what followed the backslash: the letter, the plus sign and the digits.
bool ParseEscape(const BYTE* pSeq, UINT nLen, WCHAR& ch) {
    if (nLen != 6 || (pSeq[0] != 'U' && pSeq[0] != 'u') || pSeq[1] != '+') {
        return false;
    }
    unsigned value = 0;
    for (UINT i = 2; i < nLen; ++i) {
        const int digit = HexValue(pSeq[i]);
        if (digit < 0) {
            return false;
        }
        value = (value << 4) | static_cast<unsigned>(digit);
    }
    ch = static_cast<WCHAR>(value);
    return true;
}

// The length of a UTF-8 sequence by its lead byte's top bits.
UINT Utf8SequenceLength(BYTE lead) {
    if ((lead & 0xF0) == 0xF0) {
        return 4;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    return 1;
}

WCHAR MakeUnit(const BYTE* pBytes, bool bLittleEndian) {
    return bLittleEndian ? static_cast<WCHAR>(pBytes[0] | (pBytes[1] << 8))
                         : static_cast<WCHAR>((pBytes[0] << 8) | pBytes[1]);
}

UINT PutUnit(WCHAR ch, bool bLittleEndian, BYTE* pOut) {
    const BYTE low = static_cast<BYTE>(ch & 0xFF);
    const BYTE high = static_cast<BYTE>((ch >> 8) & 0xFF);
    pOut[0] = bLittleEndian ? low : high;
    pOut[1] = bLittleEndian ? high : low;
    return 2;
}

UINT ToUtf8(LPCWSTR pText, int nUnits, BYTE* pOut) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, pText, nUnits, reinterpret_cast<LPSTR>(pOut), 4,
                                      nullptr, nullptr);
    return n > 0 ? static_cast<UINT>(n) : 0;
}

} // namespace

IxCStdioFile::IxCStdioFile()
    : m_nEncoding(encodingAnsi), m_bEscapes(true), m_bCrLf(false), m_pWriteBuf(nullptr),
      m_nWriteBufSize(0), m_nWriteBufUsed(0), m_nWriteBufReserve(0), m_chPendingHalf(0),
      m_nPendingPos(0) {}

IxCStdioFile::~IxCStdioFile() = default;

BOOL IxCStdioFile::SetEncoding(int nEncoding) {
    if (nEncoding < encodingAnsi || nEncoding > encodingUtf16BE) {
        return FALSE;
    }
    m_nEncoding = nEncoding;
    return TRUE;
}

BOOL IxCStdioFile::ReadString(CString& rString) {
    rString.Empty();
    // Characters are gathered in pieces and appended a piece at a time; a piece may hold
    // zero characters, which the line keeps.
    WCHAR piece[256];
    int nPiece = 0;
    BOOL bReadAny = FALSE;
    for (;;) {
        WCHAR ch = 0;
        if (!ReadChar(ch)) {
            break;
        }
        bReadAny = TRUE;
        if (ch == L'\n') {
            break;
        }
        piece[nPiece++] = ch;
        if (nPiece == static_cast<int>(sizeof(piece) / sizeof(piece[0]))) {
            rString += CString(piece, nPiece);
            nPiece = 0;
        }
    }
    if (nPiece > 0) {
        rString += CString(piece, nPiece);
    }
    return bReadAny;
}

LPTSTR IxCStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
    if (nMax == 0 || lpsz == nullptr) {
        return nullptr;
    }
    UINT nStored = 0;
    while (nStored + 1 < nMax) {
        WCHAR ch = 0;
        if (!ReadChar(ch)) {
            break;
        }
        lpsz[nStored++] = ch;
        if (ch == L'\n') {
            break;
        }
    }
    lpsz[nStored] = 0;
    return nStored > 0 ? lpsz : nullptr;
}

BOOL IxCStdioFile::ReadChar(WCHAR& ch) {
    if (m_chPendingHalf != 0 && TakePendingHalf(ch)) {
        return TRUE;
    }
    switch (m_nEncoding) {
    case encodingAnsi:
    case encodingUtf8:
        return ReadCharMultiByte(ch);
    case encodingUtf16LE:
    case encodingUtf16BE:
        return ReadCharUtf16(ch);
    default:
        return FALSE;
    }
}

BOOL IxCStdioFile::TakePendingHalf(WCHAR& ch) {
    const WCHAR chHalf = m_chPendingHalf;
    m_chPendingHalf = 0;
    // After a seek, or in another file, the half belongs to nothing that is read next.
    if (GetPosition() != m_nPendingPos) {
        return FALSE;
    }
    ch = chHalf;
    return TRUE;
}

// The ANSI code page and UTF-8: an ASCII byte is a character of its own, after which a CR may
// end a line and, in ANSI only, a backslash may start an escape. Inline: every byte of a line
// passes here.
inline BOOL IxCStdioFile::ReadCharMultiByte(WCHAR& ch) {
    BYTE b = 0;
    if (Read(&b, 1) != 1) {
        return FALSE;
    }
    const bool bAnsi = m_nEncoding == encodingAnsi;
    if (b < 0x80) {
        ch = b;
        if (b == kCr && m_bCrLf) {
            ReadLineEnd(ch);
        } else if (b == kBackslash && bAnsi && m_bEscapes) {
            ReadEscape(ch);
        }
        return TRUE;
    }
    if (bAnsi && GetACP() != CP_UTF8) {
        return ReadCharDbcs(b, ch);
    }
    ReadUtf8Sequence(b, ch);
    return TRUE;
}

// A character of a code page of one or two bytes, from its first byte `lead`.
BOOL IxCStdioFile::ReadCharDbcs(BYTE lead, WCHAR& ch) {
    BYTE bytes[2] = {lead, 0};
    int nBytes = 1;
    if (IsDBCSLeadByte(lead)) {
        if (Read(&bytes[1], 1) != 1) {
            return FALSE; // the lead byte without its second byte is dropped
        }
        nBytes = 2;
    }
    MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(bytes), nBytes, &ch, 1);
    return TRUE;
}

BOOL IxCStdioFile::ReadCharUtf16(WCHAR& ch) {
    const bool bLittleEndian = m_nEncoding == encodingUtf16LE;
    BYTE unit[2];
    if (Read(unit, 2) != 2) {
        return FALSE; // a final odd byte is ignored
    }
    ch = MakeUnit(unit, bLittleEndian);
    if (ch == L'\r' && m_bCrLf) {
        if (Read(unit, 2) != 2) {
            return TRUE;
        }
        if (MakeUnit(unit, bLittleEndian) == L'\n') {
            ch = L'\n';
        } else {
            Seek(-2, CFile::current);
        }
    }
    return TRUE;
}

// After a CR: a following LF makes both one line feed; anything else is read again next.
void IxCStdioFile::ReadLineEnd(WCHAR& ch) {
    BYTE next = 0;
    if (Read(&next, 1) != 1) {
        return;
    }
    if (next == kLf) {
        ch = L'\n';
        return;
    }
    Seek(-1, CFile::current);
}

// After a backslash: an escape gives its character; anything else leaves the backslash and
// goes back to read what followed it as ordinary text.
void IxCStdioFile::ReadEscape(WCHAR& ch) {
    const ULONGLONG nPos = GetPosition();
    BYTE seq[escapeLength] = {}; // the letter and up to six more bytes
    UINT nGot = Read(seq, 1);
    if (nGot == 1 && IsEscapeLetter(seq[0])) {
        const UINT nRest = (seq[0] == 'U' || seq[0] == 'u') ? 5 : 6;
        nGot += Read(seq + 1, nRest);
        if (ParseEscape(seq, nGot, ch)) {
            return;
        }
    }
    Seek(static_cast<LONGLONG>(nPos), CFile::begin);
}

void IxCStdioFile::ReadUtf8Sequence(BYTE lead, WCHAR& ch) {
    BYTE seq[4] = {lead, 0, 0, 0};
    const UINT nLen = Utf8SequenceLength(lead);
    const UINT nGot = 1 + (nLen > 1 ? Read(seq + 1, nLen - 1) : 0);
    WCHAR units[2] = {0, 0};
    const int nUnits = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<LPCSTR>(seq),
                                           static_cast<int>(nGot), units, 2);
    if (nUnits == 1) {
        ch = units[0];
    } else if (nUnits == 2 && IS_SURROGATE_PAIR(units[0], units[1])) {
        ch = units[0];
        m_chPendingHalf = units[1];
        m_nPendingPos = GetPosition();
    }
}

void IxCStdioFile::WriteString(LPCTSTR lpsz) {
    if (lpsz == nullptr) {
        return;
    }
    while (*lpsz != 0) {
        if (m_pWriteBuf == nullptr) {
            BYTE bytes[maxCharBytes];
            const UINT nBytes = EncodeAt(lpsz, bytes);
            Write(bytes, nBytes);
            continue;
        }
        if (m_nWriteBufSize - m_nWriteBufUsed < kReserve) {
            FlushWriteBuffer();
        }
        if (m_nWriteBufReserve == 0) {
            m_nWriteBufReserve = kReserve;
        }
        m_nWriteBufUsed += EncodeAt(lpsz, m_pWriteBuf + m_nWriteBufUsed);
        m_nWriteBufReserve = 0;
        if (m_nWriteBufSize - m_nWriteBufUsed <= kReserve) {
            FlushWriteBuffer();
        }
    }
}

BOOL IxCStdioFile::SetWriteBuffer(BYTE* pBuf, UINT nSize) {
    if (pBuf != nullptr && nSize <= kReserve) {
        return FALSE;
    }
    FlushWriteBuffer();
    m_pWriteBuf = pBuf;
    m_nWriteBufSize = pBuf != nullptr ? nSize : 0;
    m_nWriteBufUsed = 0;
    m_nWriteBufReserve = 0;
    return TRUE;
}

void IxCStdioFile::FlushWriteBuffer() {
    if (m_pWriteBuf == nullptr || m_nWriteBufUsed == 0) {
        return;
    }
    const UINT nBytes = m_nWriteBufUsed;
    m_nWriteBufUsed = 0;
    Write(m_pWriteBuf, nBytes);
}

// One character, or a whole surrogate pair where the file's bytes are UTF-8, so that the
// pair becomes its character instead of two replacement characters.
UINT IxCStdioFile::EncodeAt(LPCTSTR& lpsz, BYTE* pOut) const {
    if (WritesUtf8() && IS_SURROGATE_PAIR(lpsz[0], lpsz[1])) {
        const UINT nBytes = ToUtf8(lpsz, 2, pOut);
        lpsz += 2;
        return nBytes;
    }
    return EncodeChar(*lpsz++, pOut);
}

BOOL IxCStdioFile::WritesUtf8() const {
    return m_nEncoding == encodingUtf8 ||
           (m_nEncoding == encodingAnsi && !m_bEscapes && GetACP() == CP_UTF8);
}

UINT IxCStdioFile::EncodeChar(WCHAR ch, BYTE* pOut) const {
    if (m_nEncoding == encodingUtf16LE || m_nEncoding == encodingUtf16BE) {
        const bool bLittleEndian = m_nEncoding == encodingUtf16LE;
        if (ch == L'\n' && m_bCrLf) {
            PutUnit(L'\r', bLittleEndian, pOut);
            return 2 + PutUnit(L'\n', bLittleEndian, pOut + 2);
        }
        return PutUnit(ch, bLittleEndian, pOut);
    }
    if (ch < 0x80) {
        if (ch == L'\n' && m_bCrLf) {
            pOut[0] = kCr;
            pOut[1] = kLf;
            return 2;
        }
        pOut[0] = static_cast<BYTE>(ch);
        return 1;
    }
    if (m_nEncoding == encodingUtf8) {
        return ToUtf8(&ch, 1, pOut);
    }
    if (GetACP() == CP_UTF8) {
        // UTF-8 holds every character but a surrogate half on its own.
        const bool bHalf = IS_HIGH_SURROGATE(ch) || IS_LOW_SURROGATE(ch);
        return m_bEscapes && bHalf ? FormatEscape(ch, pOut) : ToUtf8(&ch, 1, pOut);
    }
    BOOL bUsedDefault = FALSE;
    const int nBytes =
        WideCharToMultiByte(CP_ACP, m_bEscapes ? WC_NO_BEST_FIT_CHARS : 0, &ch, 1,
                            reinterpret_cast<LPSTR>(pOut), 2, nullptr, &bUsedDefault);
    if (m_bEscapes && bUsedDefault) {
        return FormatEscape(ch, pOut);
    }
    return nBytes > 0 ? static_cast<UINT>(nBytes) : 0;
}

UINT IxCStdioFile::FormatEscape(WCHAR ch, BYTE* pOut) {
    static const char kDigits[] = "0123456789ABCDEF";
    pOut[0] = kBackslash;
    pOut[1] = 'U';
    pOut[2] = '+';
    for (int i = 0; i < 4; ++i) {
        pOut[3 + i] = static_cast<BYTE>(kDigits[(ch >> (12 - 4 * i)) & 0xF]);
    }
    return escapeLength;
}
