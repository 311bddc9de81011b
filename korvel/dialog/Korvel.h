// The browser of the host's system variables: the modal dialog that the command runs.
#pragma once

#include "stdafx.h"

#include "afx/ui.h"
#include "ixui_dialog.h"
#include "textio/IxCStdioFile.h"

class CSysRcd;

// The value edit posts this to the dialog when it loses the focus; the check runs then.
#define WM_APPLYVALUE (WM_USER + 100)

class CKorvel : public CIxUiDialog {
public:
    // No window exists until DoModal; the catalogue can be loaded before.
    explicit CKorvel(CWnd* parent = nullptr);
    ~CKorvel() override;

    // Reads cataloguePath into records. FALSE when the file cannot be opened or a record
    // cannot be made; the reason is on the command line.
    BOOL LoadCatalogue();
    // Fills the details panel from the list's selection.
    void ShowSelection();
    // Converts the text (trimmed here, in place) by the variable's type and sets it in the
    // host; with testOnly the old value is set back at once. IX_RTNORM when the host took
    // the value or there was nothing to set, else the host's status, or IX_RTERROR for text
    // that gives no value of the type.
    int ApplyValue(CString& value, int typeIndex, CString name, BOOL testOnly);

    // Variable files (KorvelFiles.cpp): each takes the file's full path and reports on the command
    // line what it cannot do. The writers take the list's chosen items; restore sets each
    // value it can and sums up in a message box. FALSE when the save file cannot be opened.
    void WriteSaveFile(LPCTSTR path);
    void WriteScriptFile(LPCTSTR path);
    BOOL RestoreFromFile(LPCTSTR path);
    // The type of the first record in catalogue order named `name` in any case; -1 for none.
    int FindVarType(LPCTSTR name);

    // The catalogue's name; the command replaces it with the full path found.
    CString cataloguePath;
    CEdit valueEdit;
    CStatic messageText;
    CEdit maskEdit;
    CEdit descriptionEdit;
    CEdit currentValueEdit;
    CEdit catalogueValueEdit;
    CEdit storageEdit;
    CEdit typeEdit;
    // Several items selectable; each item's data points at its record.
    CListBox variableList;
    // As typed; kept between runs as the dialog data "LastMask".
    CString maskText;
    // Cleared when the mouse goes down on Cancel: the check that follows is skipped.
    BOOL validateOnKillFocus;
    // The text typed into the value edit and the record it was typed for, taken when the
    // edit loses the focus: the check that follows works on these, whatever the list has
    // done meanwhile. Null when no text waits for the check.
    CSysRcd* typedRecord;
    CString typedText;
    // Set when a refusal interrupts a click on the list: the list reports the click's
    // selection only when the click ends, after the refusal has put the variable back.
    bool staleListReport;
    // Reads the catalogue and save files.
    IxCStdioFile textFile;
    // Records after the last successful load; tells whether the list is filtered.
    int catalogueCount;
    int lunits;
    int luprec;
    // The list item that the details panel shows: the one a typed value belongs to.
    int shownIndex;
    // Owns every record of the catalogue, in the file's order.
    CObList records;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnHelp();
    // Restore from a save file, and write a save file or a script.
    afx_msg void OnLoad();
    afx_msg void OnSave();
    afx_msg void OnSelChangeList();
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnSelectNone();
    afx_msg void OnSelectAll();
    afx_msg LRESULT OnApplyValue(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKillFocusValue();
    afx_msg void OnChangeMask();
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    // One list item for the record, in the form both the first filling and the mask use.
    void AddListItem(CSysRcd* record);
    // Makes item 0 selected, the caret item and the top of the list.
    void SelectFirstItem();
    void SetSaveCaption(UINT textId);
    void SelectAllItems(bool select);
    // The current value as the panel shows it; the value edit is disabled for "RE-INIT".
    CString CurrentValueText(const CSysRcd& record);
    // Takes the value edit's text for the check when the user has changed it while the panel
    // shows one variable.
    void TakeTypedValue();
    // Tries the text taken and keeps it as its record's pending value when the host takes
    // it; false when refused (the refusal is shown).
    bool CheckTypedValue();
    // The message, beep and focus of a refused value, with the variable and the text typed
    // for it back on show.
    void ShowRefusal(const CSysRcd& record, const CString& typed);
    // How many records, hidden ones too, hold a value that OK will set.
    void ShowPendingCount();
    // The record's index in the list; -1 when the list does not show it.
    int ListIndexOf(const CSysRcd& record);
    // True when the item is the only one selected: the panel shows it.
    bool ShowsOnly(int index);
    void StoreMask();

    HICON m_hIcon;
};
