// Dialog data exchange: moving values between a dialog's controls and its members.
#pragma once

#include "afx/cstring.h"
#include "afx/wnd.h"

// Thrown by Fail when a value cannot be taken; UpdateData catches it.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // The control's handle; null when the dialog has none with that id.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Puts the focus on the last control prepared and stops the exchange.
    [[noreturn]] void Fail();

private:
    HWND m_hWndLastControl = nullptr;
};

// Binds a member control to the dialog's control (once).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
// A number: text that is not a whole number is refused with a message.
void DDX_Text(CDataExchange* exchange, int id, int& value);
