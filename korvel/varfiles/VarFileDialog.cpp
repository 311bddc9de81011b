/*
 * Shows the Load or Save file dialog with the filter and flags that fit and returns the chosen
 * path. The caller tests for an empty text, which means cancelled.
 */
#include "VarFileDialog.h"

#include "afx/filedialog.h"
#include "module/LoadResString.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

const DWORD kLoadFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
const DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;

} // namespace

CString ChooseVarFile(bool openFile) {
    const CString filter = LoadResString(openFile ? IDS_LOAD_FILTER : IDS_SAVE_FILTER);
    CFileDialog dialog(openFile ? TRUE : FALSE, L"svf", L"*.svf",
                       openFile ? kLoadFlags : kSaveFlags, filter, nullptr, 0, TRUE);
    // A copy: the readers' shared buffer must not change under the open dialog.
    const CString folder = GetVarText(L"DWGPREFIX");
    // The dialog structure keeps only the pointer, so folder must live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        return CString();
    }
    return dialog.GetPathName();
}
