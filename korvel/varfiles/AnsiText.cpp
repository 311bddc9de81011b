#include "AnsiText.h"

#include "textio/IxCStdioFile.h"
#include "win/codepage.h"

namespace {

// The encoded text file with the system's settings decides what the code page holds, so
// that the save file escapes exactly what the encoded text file itself would.
const IxCStdioFile& Encoder() {
    static const IxCStdioFile encoder;
    return encoder;
}

bool UnitFits(WCHAR ch) {
    if (ch < 0x80) {
        return true;
    }
    BYTE bytes[IxCStdioFile::maxCharBytes];
    const UINT count = Encoder().EncodeChar(ch, bytes);
    const bool escaped = count == IxCStdioFile::escapeLength && bytes[0] == '\\';
    return count > 0 && !escaped;
}

bool IsHexDigit(WCHAR ch) {
    return (ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'F') || (ch >= L'a' && ch <= L'f');
}

// A backslash, U or u, a plus sign and four hexadecimal digits from `index` on.
bool EscapeBeginsAt(const CString& text, int index) {
    if (index + IxCStdioFile::escapeLength > text.GetLength() || text[index] != L'\\' ||
        (text[index + 1] != L'U' && text[index + 1] != L'u') || text[index + 2] != L'+') {
        return false;
    }
    for (int i = 3; i < IxCStdioFile::escapeLength; ++i) {
        if (!IsHexDigit(text[index + i])) {
            return false;
        }
    }
    return true;
}

void AppendEscape(CString& text, WCHAR ch) {
    BYTE bytes[IxCStdioFile::maxCharBytes];
    const UINT count = IxCStdioFile::FormatEscape(ch, bytes);
    for (UINT i = 0; i < count; ++i) {
        text += static_cast<WCHAR>(bytes[i]);
    }
}

bool IsSurrogatePair(const CString& text, int index) {
    return index + 1 < text.GetLength() && text[index] >= 0xD800 && text[index] <= 0xDBFF &&
           text[index + 1] >= 0xDC00 && text[index + 1] <= 0xDFFF;
}

} // namespace

CString EscapeForSaveFile(const CString& text) {
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR ch = text[i];
        if (ch == L'\r' || !UnitFits(ch) || EscapeBeginsAt(text, i)) {
            AppendEscape(escaped, ch);
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

bool FitsAnsi(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        // UTF-8 holds a whole pair, though not each half alone.
        if (GetACP() == CP_UTF8 && IsSurrogatePair(text, i)) {
            ++i;
        } else if (!UnitFits(text[i])) {
            return false;
        }
    }
    return true;
}
