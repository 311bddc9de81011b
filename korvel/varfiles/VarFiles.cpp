#include "VarFiles.h"

#include "afx/filedialog.h"
#include "module/ModuleEntry.h"
#include "textio/IxCStdioFile.h"
#include "values/GetVar.h"
#include "win/codepage.h"

#include "IxTreskoRes/resource_ids.h"

#include <numeric>

namespace {

const DWORD kLoadFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
const DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;

std::vector<int> ChosenIndexes(const CListBox& list) {
    const int selected = list.GetSelCount();
    if (selected == 1) {
        std::vector<int> all(static_cast<std::size_t>(std::max(list.GetCount(), 0)));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    if (selected < 1) {
        return {};
    }
    std::vector<int> indexes(static_cast<std::size_t>(selected));
    // The list gives the selected indexes in ascending order.
    const int given = list.GetSelItems(selected, indexes.data());
    indexes.resize(static_cast<std::size_t>(std::max(given, 0)));
    return indexes;
}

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

CString ChooseVarFile(bool openFile) {
    const CString filter = LoadResString(openFile ? IDS_LOAD_FILTER : IDS_SAVE_FILTER);
    CFileDialog dialog(openFile ? TRUE : FALSE, L"svf", L"*.svf",
                       openFile ? kLoadFlags : kSaveFlags, filter, nullptr, 0, TRUE);
    // A copy: the readers' shared buffer must not change under the open dialog.
    const CString folder = GetVarText(L"DWGPREFIX");
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        return CString();
    }
    return dialog.GetPathName();
}

CString ExtensionOf(const CString& path) {
    if (path.GetLength() <= 3) {
        return CString();
    }
    CString ending = path.Right(3);
    ending.MakeUpper();
    return ending;
}

std::vector<CSysRcd*> ChosenRecords(const CListBox& list) {
    std::vector<CSysRcd*> records;
    for (const int index : ChosenIndexes(list)) {
        if (auto* record = static_cast<CSysRcd*>(list.GetItemDataPtr(index))) {
            records.push_back(record);
        }
    }
    return records;
}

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

CVarFileStream::~CVarFileStream() {
    Close();
}

BOOL CVarFileStream::Open(LPCTSTR path) {
    filePath = path;
    stream.open(path);
    if (stream.fail()) {
        ixutPrintf(LoadResString(IDS_CANNOT_WRITE_FILE), filePath);
        return FALSE;
    }
    open = true;
    incomplete = false;
    return TRUE;
}

void CVarFileStream::WriteLine(const CString& line) {
    if (!open) {
        return;
    }
    if (line.Find(L'\n') >= 0 || line.Find(L'\0') >= 0 || !FitsAnsi(line)) {
        incomplete = true;
        return;
    }
    stream << line.GetString() << L"\n";
}

void CVarFileStream::Close() {
    if (!open) {
        return;
    }
    open = false;
    stream.close();
    if (incomplete || stream.fail()) {
        ixutPrintf(LoadResString(IDS_WRITE_INCOMPLETE), filePath);
    }
}

void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLine& lineOf) {
    CVarFileStream file;
    if (!file.Open(path)) {
        return;
    }
    CString line;
    for (const CSysRcd* record : ChosenRecords(list)) {
        if (lineOf(*record, line)) {
            file.WriteLine(line);
        }
    }
    file.Close();
}
