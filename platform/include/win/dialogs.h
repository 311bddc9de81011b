// The dialog manager: dialogs made from templates of a resource library, message boxes and
// the platform's beep.
//
// A dialog template's sizes are dialog units: 4 horizontal units a column, 8 vertical units
// a row. Controls are created in template order, which is also the Tab order among those
// with WS_TABSTOP; each gets WS_EX_NOPARENTNOTIFY, as the platform does (a dialog that
// wants WM_PARENTNOTIFY from a control takes the style away). The first control to get the
// focus has its text selected when it is an edit. While a modal dialog runs:
// - Tab and Shift+Tab move the focus; Enter sends WM_COMMAND with the default button's id
//   (IDOK without one) unless the focus is on a push button, which is then clicked;
//   Escape and the close box send WM_COMMAND IDCANCEL (the close box through WM_CLOSE);
//   a control that wants all keys (DLGC_WANTALLKEYS) gets Enter and Escape itself, and a
//   multi-line edit gives Escape back as WM_CLOSE to the dialog;
// - the arrow keys move inside a group (an auto radio button gets checked) unless the
//   control wants them (DLGC_WANTARROWS);
// - a push button with the focus shows the default frame (BM_SETSTYLE), however it got
//   the focus; the frame goes back to the default button when the focus moves on to a
//   control that is no push button. DM_GETDEFID stays;
// - Alt and a letter, or the letter alone when the focused control takes no characters
//   (DLGC_WANTCHARS), finds the next enabled button or static after the focus whose text
//   has that mnemonic: a button is clicked (BM_CLICK), a static or group box passes the
//   focus to the tab stop after it;
// - F1 sends WM_HELP to the focused control, which passes it to the dialog;
// - Shift+F10 (WM_SYSKEYDOWN: F10 is a system key) and the menu key (WM_KEYDOWN: a terminal
//   tells of no key's release, when the platform sends it) send WM_CONTEXTMENU with
//   (-1, -1); a right click sends it with the point in screen coordinates; controls pass it
//   to the dialog;
// - Alt+arrow keys make a resizable (WS_THICKFRAME) dialog wider, narrower, taller or
//   shorter, never smaller than it was made; a terminal resize takes it along.
#pragma once

#include "win/messages.h"
#include "win/resource.h"
#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// Runs a modal dialog; gives the value passed to EndDialog, or -1 when the template is not
// found or the dialog cannot be made. The owner is disabled while the dialog runs.
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM initParam);
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const platform::res::DialogTemplate* tmpl,
                                HWND owner, DLGPROC proc, LPARAM initParam);
// A modeless dialog; it stays until DestroyWindow.
HWND CreateDialogIndirectParamW(HINSTANCE instance, const platform::res::DialogTemplate* tmpl,
                                HWND owner, DLGPROC proc, LPARAM initParam);
// Ends a modal dialog once the handler that calls it returns (also from WM_INITDIALOG).
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (previous) visible, enabled control of `control`'s group, which runs from a
// control with WS_GROUP to the one before the next; it wraps inside the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to cells.
BOOL MapDialogRect(HWND dialog, LPRECT rect);

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// Message boxes: buttons, icons and the default button.
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

// A modal message box; gives the id of the button chosen. Escape chooses Cancel when the
// box has one, OK in a box with OK alone, and nothing otherwise.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
// The platform's beep: the display's bell (an event line in the headless display).
BOOL MessageBeep(UINT type);

#define DialogBoxParam DialogBoxParamW
#define SetDlgItemText SetDlgItemTextW
#define GetDlgItemText GetDlgItemTextW
#define MessageBox MessageBoxW

#endif

// The message box's text is a Static with this id; its buttons have the IDOK ... ids.
#define IDC_MESSAGEBOX_TEXT 0xFFFF
