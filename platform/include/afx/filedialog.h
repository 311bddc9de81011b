// CFileDialog: the platform's open and save dialogs with the class library's filter
// format, "Description|*.ext;*.other|Description|*.*||".
#pragma once

#include "afx/cstring.h"
#include "afx/wnd.h"
#include "win/commdlg.h"

#include <vector>

class CFileDialog : public CObject {
public:
    // `vistaStyle` picks the platform's newer look; both looks behave alike here.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr,
                         LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                         BOOL vistaStyle = TRUE);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when the user chose a name, IDCANCEL otherwise.
    virtual INT_PTR DoModal();

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    // Set before DoModal to change what the dialog starts with (lpstrInitialDir, Flags ...).
    OPENFILENAMEW m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    std::vector<wchar_t> m_fileBuffer;
    std::wstring m_filter;
    std::wstring m_defaultExtension;
};
