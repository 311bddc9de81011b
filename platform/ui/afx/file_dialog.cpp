/*
 * Shows the system's open or save dialog and takes the chosen path apart. The constructor fills an
 * OPENFILENAMEW that points into the object's own buffers, so these must stay in place while it is
 * used. DoModal lets the system write the path and its offsets there, and the getters cut their
 * parts from them, so they are meaningful after IDOK.
 */
#include "afx/filedialog.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr std::size_t kFileBuffer = 4096;

// "Text|*.a|All|*.*||" to the platform's list of terminated texts.
std::wstring ConvertFilter(LPCTSTR filter) {
    std::wstring converted = filter ? filter : L"";
    std::replace(converted.begin(), converted.end(), L'|', L'\0');
    // An empty text ends the list, so the added terminators close even a filter written without
    // its final bars.
    converted.append(2, L'\0');
    return converted;
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName,
                         DWORD flags, LPCTSTR filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog), m_pParentWnd(parent), m_fileBuffer(kFileBuffer, L'\0'),
      m_filter(ConvertFilter(filter)),
      m_defaultExtension(defaultExtension ? defaultExtension : L"") {
    if (fileName != nullptr) {
        // Copies one less than the buffer holds, so the last character stays zero and a long name
        // is cut but terminated.
        wcsncpy(m_fileBuffer.data(), fileName, kFileBuffer - 1);
    }
    m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(kFileBuffer);
    m_ofn.lpstrFilter = filter ? m_filter.c_str() : nullptr;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrDefExt = defaultExtension ? m_defaultExtension.c_str() : nullptr;
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : L"");
}

CString CFileDialog::GetFileName() const {
    const CString path = GetPathName();
    // The offset is limited to the path's length; for "C:\docs\a.txt" it is 8, giving "a.txt".
    return path.Mid(std::min<int>(m_ofn.nFileOffset, path.GetLength()));
}

CString CFileDialog::GetFileExt() const {
    const CString path = GetPathName();
    // Offset 0 means the name has no extension.
    if (m_ofn.nFileExtension == 0 || m_ofn.nFileExtension > path.GetLength()) {
        return CString();
    }
    return path.Mid(m_ofn.nFileExtension);
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // Only the last dot counts: "a.tar.gz" gives "a.tar".
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
    const CString path = GetPathName();
    // Drops the separator too: offset 8 in "C:\docs\a.txt" leaves the 7 characters "C:\docs".
    return path.Left(std::max(0, static_cast<int>(m_ofn.nFileOffset) - 1));
}
