// The test module's dialog: one of each control, a message box, a pop-up menu and the
// file dialogs, each telling the command line what happened.
#pragma once

#include "afx/ui.h"
#include "ixui_dialog.h"

class CUiTestDialog : public CIxUiDialog {
public:
    explicit CUiTestDialog(CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnChangeName();
    afx_msg void OnSelChangeItems();
    afx_msg void OnKillFocusValue();
    afx_msg LRESULT OnCheckValue(WPARAM, LPARAM);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnAsk();
    afx_msg void OnOpen();
    afx_msg void OnSave();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);

private:
    void ChooseFile(BOOL open);
    void SelectAll(bool select);

    CEdit nameEdit;
    CListBox itemList;
    CEdit valueEdit;
    CStatic messageText;
    CString nameText;
    bool checkOnKillFocus = true;
    HICON icon = nullptr;
    DECLARE_MESSAGE_MAP()
};
