// The host's dialog base classes for modules: a dialog name under which the host keeps the
// dialog's data between runs, and rules by which controls follow the dialog's size.
//
// Dialogs of these classes can be resized by the user (Alt+arrows, and with the terminal);
// after every change of size each control moves and grows by its rows' share of the change.
#pragma once

#include "afx/cstring.h"
#include "afx/dialog.h"

#include <map>
#include <vector>

// One resize rule: control `id`, what it does (flags) and by which share of the dialog's
// change of size (percent).
struct _dlgControlTag {
    DWORD id;
    DWORD flags;
    DWORD percent;
};

#define KYUI_MOVE_X 0x01
#define KYUI_MOVE_Y 0x02
#define KYUI_GROW_WIDTH 0x10
#define KYUI_GROW_HEIGHT 0x20

class CKyUiBaseDialog : public CDialog {
public:
    CKyUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);

    // Takes the controls' places now as the ones the rules start from. FALSE when a row
    // names a control the dialog does not have (that row is left out).
    BOOL SetControlProperty(const _dlgControlTag* rows, int count);
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);

private:
    std::vector<_dlgControlTag> m_rows;
    std::map<DWORD, RECT> m_startRects;
    SIZE m_startSize{0, 0};
    DECLARE_MESSAGE_MAP()
};

class CKyUiDialog : public CKyUiBaseDialog {
public:
    CKyUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);

    void SetDialogName(LPCTSTR name);
    // The value stored under `name` for this dialog; empty (and FALSE) when none is.
    BOOL GetDialogData(LPCTSTR name, CString& value) const;
    // Stores the value for later runs; FALSE when the dialog has no name or the host could
    // not write its profile (the value is still kept for this run).
    BOOL SetDialogData(LPCTSTR name, LPCTSTR value);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_dialogName;
};

class CIxUiDialog : public CKyUiDialog {
public:
    CIxUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};
