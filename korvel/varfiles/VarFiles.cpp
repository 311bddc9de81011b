/*
 * Carries a save, script or log from the list selection to a finished file. WriteRecordLines opens
 * a CVarFileStream, hands each chosen record to the caller's line writer, and closes it. The
 * stream writes to a temporary file that CFileReplacement puts in the target's place only in
 * Close, after the text is complete. The text helpers decide which characters and digits survive
 * the round trip.
 */
#include "VarFiles.h"

#include "afx/filedialog.h"
#include "module/ModuleEntry.h"
#include "textio/IxCStdioFile.h"
#include "values/GetVar.h"
#include "win/codepage.h"
#include "win/fileapi.h"

#include "IxTreskoRes/resource_ids.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

namespace {

const DWORD kLoadFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
const DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;

std::vector<int> ChosenIndexes(const CListBox& list) {
    const int selected = list.GetSelCount();
    // A single selected entry stands for the whole list; two or more stand for themselves.
    if (selected == 1) {
        std::vector<int> all(static_cast<std::size_t>(std::max(list.GetCount(), 0)));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    // Covers an empty selection as well as the negative error value of the list box.
    if (selected < 1) {
        return {};
    }
    std::vector<int> indexes(static_cast<std::size_t>(selected));
    // The list gives the selected indexes in ascending order.
    const int given = list.GetSelItems(selected, indexes.data());
    // The list may report fewer than asked for, or a negative error, so the vector is cut to what
    // was really filled in.
    indexes.resize(static_cast<std::size_t>(std::max(given, 0)));
    return indexes;
}

// The encoded text file with the system's settings decides what the code page holds, so
// that the save file escapes exactly what the encoded text file itself would.
const IxCStdioFile& Encoder() {
    // Built once, at the first call, and shared by every later character test.
    static const IxCStdioFile encoder;
    return encoder;
}

bool UnitFits(WCHAR ch) {
    if (ch < 0x80) {
        return true;
    }
    BYTE bytes[IxCStdioFile::maxCharBytes];
    const UINT count = Encoder().EncodeChar(ch, bytes);
    // The encoder answers a character the code page lacks with an escape, recognised by its length
    // together with its leading backslash. A count of 0 also means that the character does not
    // fit.
    const bool escaped = count == IxCStdioFile::escapeLength && bytes[0] == '\\';
    return count > 0 && !escaped;
}

bool IsHexDigit(WCHAR ch) {
    return (ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'F') || (ch >= L'a' && ch <= L'f');
}

// A backslash, U or u, a plus sign and four hexadecimal digits from `index` on.
bool EscapeBeginsAt(const CString& text, int index) {
    // The length is tested first, so none of the reads below goes past the end of the text.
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
    return index + 1 < text.GetLength() && IS_SURROGATE_PAIR(text[index], text[index + 1]);
}

// The host's finest precision and its plain decimal unit mode.
const int kMaxPrecision = 8;
const int kDecimal = 2;

bool ReadsBackAs(const CString& text, int unitMode, double value) {
    double read = 0.0;
    // The comparison is exact, without a tolerance, and a text the host cannot parse counts as
    // different. NaN never equals itself, so it never passes.
    return !text.IsEmpty() && ixdbDisToF(text, unitMode, &read) == IX_RTNORM && read == value;
}

// So many names are shown; the rest are counted.
const std::size_t kNamesShown = 5;

CString NameList(const std::vector<CString>& names) {
    CString list;
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
        list += (i > 0 ? L", " : L"") + names[i];
    }
    // With seven names, five are listed and the added text counts 2.
    if (names.size() > kNamesShown) {
        CString more;
        more.Format(LoadResString(IDS_MORE_NAMES).GetString(),
                    static_cast<int>(names.size() - kNamesShown));
        list += L" " + more;
    }
    return list;
}

// The folder part of a path, without its last separator; "." for a bare name.
CString FolderOf(const CString& path) {
    // Both kinds of separator count. "C:\dwg\a.svf" gives "C:\dwg", and "\a.svf" keeps its one
    // separator because an empty folder would mean something else.
    int last = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == L'\\' || path[i] == L'/') {
            last = i;
        }
    }
    if (last < 0) {
        return L".";
    }
    return last == 0 ? path.Left(1) : path.Left(last);
}

const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The platform names the file reached with the prefix of long paths; without it the path
// is the one every call takes.
CString WithoutLongPathPrefix(const CString& path) {
    // The network form must be tested first, since it also starts with the shorter prefix.
    // "\\?\UNC\srv\d\a.svf" becomes "\\srv\d\a.svf", and "\\?\C:\dwg\a.svf" becomes
    // "C:\dwg\a.svf".
    if (path.Left(8) == L"\\\\?\\UNC\\") {
        return L"\\\\" + path.Mid(8);
    }
    return path.Left(4) == L"\\\\?\\" ? path.Mid(4) : path;
}

// The file that writing to `path` reaches, links resolved; false when it is no file that
// may be written. `exists` tells whether there is one at all.
bool FindWrittenFile(LPCTSTR path, CString& file, bool& exists) {
    // OPEN_EXISTING neither creates nor empties anything. Asking for write access makes a
    // read-only file fail here, before any line is produced.
    HANDLE handle = CreateFileW(path, GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        exists = false;
        file = path;
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    exists = true;
    WCHAR found[MAX_PATH];
    // A device such as NUL can be opened too, but it is not a disk file that could be replaced.
    const bool isFile = GetFileType(handle) == FILE_TYPE_DISK;
    const DWORD length = GetFinalPathNameByHandleW(handle, found, MAX_PATH, 0);
    CloseHandle(handle);
    // A length of MAX_PATH or more is the size needed, not a path; the buffer then holds nothing
    // usable.
    if (!isFile || length == 0 || length >= MAX_PATH) {
        return false;
    }
    file = WithoutLongPathPrefix(found);
    return true;
}

} // namespace

CString ChooseVarFile(bool openFile) {
    const CString filter = LoadResString(openFile ? IDS_LOAD_FILTER : IDS_SAVE_FILTER);
    CFileDialog dialog(openFile ? TRUE : FALSE, L"svf", L"*.svf",
                       openFile ? kLoadFlags : kSaveFlags, filter, nullptr, 0, TRUE);
    // A copy: the readers' shared buffer must not change under the open dialog.
    const CString folder = GetVarText(L"DWGPREFIX");
    // Only the pointer is stored, so folder has to outlive DoModal.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        return CString();
    }
    return dialog.GetPathName();
}

CString ExtensionOf(const CString& path) {
    // The ending is simply the last three characters; no full stop is looked for. A path of three
    // characters or fewer has none.
    if (path.GetLength() <= 3) {
        return CString();
    }
    CString ending = path.Right(3);
    ending.MakeUpper();
    return ending;
}

// The records come in list order, and entries without a record are skipped. The pointers are the
// list's item data, so the caller must not delete them.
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
        // Text that already looks like an escape has its backslash escaped, so it cannot be
        // mistaken for one written here: after that the rest, such as U+0041, holds no backslash.
        // A line feed or NUL is not escaped, and WriteLine leaves such a line out.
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

// Tries the precision asked for, then finer ones, then the exact decimal text. With decimals,
// 0.125 at precision 2 does not read back, so precision 3 is tried and gives 0.125. A third fails
// up to 8 places and goes on to ExactRealText.
CString FileNumberText(double value, int unitMode, int precision) {
    const CString shown = FormatNumber(value, unitMode, precision);
    if (ReadsBackAs(shown, unitMode, value)) {
        return shown;
    }
    // A negative precision starts the search at 1; from 8 up the loop does not run.
    for (int finer = std::max(precision, 0) + 1; finer <= kMaxPrecision; ++finer) {
        const CString text = FormatNumber(value, unitMode, finer);
        if (ReadsBackAs(text, unitMode, value)) {
            return text;
        }
    }
    const CString exact = ExactRealText(value);
    // The exact text is plain decimal whatever unitMode is, so it is checked in that mode. If even
    // that is not read back, the text first asked for is used.
    return ReadsBackAs(exact, kDecimal, value) ? exact : shown;
}

CString ExactRealText(double value) {
    CString text;
    // Seventeen significant digits are enough for any finite double, and the shorter forms come
    // first to keep the text short: 0.1 stays "0.1" at 15 digits, while a third needs 16.
    for (const LPCTSTR format : {L"%.15g", L"%.16g", L"%.17g"}) {
        text.Format(format, value);
        if (std::wcstod(text, nullptr) == value) {
            break;
        }
    }
    return text;
}

bool FileRealText(LPCTSTR name, int unitMode, int precision, CString& text) {
    double value = 0.0;
    if (!ReadRealVar(name, value)) {
        return false;
    }
    text = FileNumberText(value, unitMode, precision);
    return true;
}

bool FilePointText(LPCTSTR name, int coordinates, int unitMode, int precision, LPCTSTR separator,
                   CString& text) {
    double point[3];
    // On failure the caller's text is left untouched; it is emptied only once the point has been
    // read.
    if (!ReadPointVar(name, point)) {
        return false;
    }
    text.Empty();
    for (int i = 0; i < coordinates; ++i) {
        text += (i > 0 ? CString(separator) : CString()) +
                FileNumberText(point[i], unitMode, precision);
    }
    return true;
}

CFileReplacement::~CFileReplacement() {
    Abandon();
}

// Prepares a replacement without touching the target: it finds the file really meant and creates
// an empty temporary file beside it. A non-empty newPath marks the replacement as pending until
// Commit or Abandon.
BOOL CFileReplacement::Begin(LPCTSTR path, bool followLink) {
    // Deletes the temporary file of an earlier Begin that was never committed.
    Abandon();
    if (!followLink) {
        const DWORD attributes = GetFileAttributesW(path);
        // A name that does not exist yet has no attributes and goes on; a link or a directory is
        // refused.
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
            return FALSE;
        }
    }
    bool exists = false;
    if (!FindWrittenFile(path, target, exists)) {
        return FALSE;
    }
    WCHAR name[MAX_PATH];
    // The 0 makes the call choose a unique name and create the file. It goes into the target's own
    // folder because ReplaceFileW needs both files on one volume.
    if (GetTempFileNameW(FolderOf(target), L"kv", 0, name) == 0) {
        return FALSE;
    }
    newPath = name;
    replaces = exists;
    return TRUE;
}

// The stream must be closed before this call, so that all its text has been handed to the system.
BOOL CFileReplacement::Commit() {
    if (newPath.IsEmpty()) {
        return FALSE;
    }
    HANDLE handle = CreateFileW(newPath, GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    // Flushed before the swap, so that the old file does not give way to text that is still only
    // in memory.
    const bool flushed = handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    const bool placed =
        flushed && (replaces ? ReplaceFileW(target, newPath, nullptr, 0, nullptr, nullptr)
                             : MoveFileExW(newPath, target, MOVEFILE_WRITE_THROUGH));
    if (!placed) {
        Abandon();
        return FALSE;
    }
    // The temporary name is gone after the swap; clearing it ends the pending state, so the
    // destructor has nothing to delete.
    newPath.Empty();
    return TRUE;
}

void CFileReplacement::Abandon() {
    if (!newPath.IsEmpty()) {
        DeleteFileW(newPath);
        newPath.Empty();
    }
}

CVarFileStream::~CVarFileStream() {
    Close();
}

BOOL CVarFileStream::Open(LPCTSTR path, bool followLink) {
    filePath = path;
    leftOut.clear();
    if (replacement.Begin(path, followLink)) {
        stream.open(replacement.NewPath());
        if (!stream.fail()) {
            open = true;
            return TRUE;
        }
        // The temporary file was already created by Begin and would otherwise stay behind in the
        // folder.
        replacement.Abandon();
    }
    ixutPrintf(LoadResString(IDS_CANNOT_WRITE_FILE), filePath);
    return FALSE;
}

BOOL CVarFileStream::WriteLine(const CString& name, const CString& line) {
    if (!open) {
        return FALSE;
    }
    // A line feed would start a second line, and GetString as a plain string would end at a NUL.
    // The name is kept for the report in Close, and later lines are still written.
    if (line.Find(L'\n') >= 0 || line.Find(L'\0') >= 0 || !FitsAnsi(line)) {
        LeaveOut(name);
        return FALSE;
    }
    stream << line.GetString() << L"\n";
    return TRUE;
}

void CVarFileStream::LeaveOut(const CString& name) {
    leftOut.push_back(name);
}

BOOL CVarFileStream::Close() {
    if (!open) {
        return FALSE;
    }
    open = false;
    // Closing writes out what is buffered, so a full disk may show only here; fail is therefore
    // asked afterwards.
    stream.close();
    const bool replaced = replacement.Replaces();
    // After a stream failure Commit is not called at all, and the incomplete temporary file is
    // deleted. The message depends on whether a file stood there before.
    if (stream.fail() || !replacement.Commit()) {
        replacement.Abandon();
        ixutPrintf(LoadResString(replaced ? IDS_WRITE_FAILED : IDS_CANNOT_WRITE_FILE), filePath);
        return FALSE;
    }
    if (!leftOut.empty()) {
        ixutPrintf(LoadResString(IDS_WRITE_INCOMPLETE), filePath, NameList(leftOut));
    }
    // Lines left out do not make this FALSE; the caller learns of them from LeftOutAny.
    return TRUE;
}

void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLines& linesOf) {
    CVarFileStream file;
    // Links are followed here, while the restore log passes false.
    if (!file.Open(path, true)) {
        return;
    }
    for (const CSysRcd* record : ChosenRecords(list)) {
        linesOf(*record, file);
    }
    // The message of success appears only when no line is missing; Close has already reported the
    // other outcomes.
    if (file.Close() && !file.LeftOutAny()) {
        ixutPrintf(LoadResString(IDS_FILE_WRITTEN), path);
    }
}
