// The built-in controls' messages and notifications, with the platform's documented values.
//
// Edit: single-line, or multi-line (ES_MULTILINE) with tab stops. A multi-line edit without
// ES_AUTOHSCROLL or WS_HSCROLL wraps its lines at word boundaries to its width (a word wider
// than that breaks where it must), and its lines, caret moves and scrolling follow the wrapped
// lines; with either style it scrolls sideways instead. WS_VSCROLL shows a scroll bar when the
// lines do not all fit. WM_SETTEXT on a single-line edit sends EN_CHANGE, as does every change
// the user makes; focus changes send EN_SETFOCUS and EN_KILLFOCUS. Notifications go to the
// parent as WM_COMMAND with MAKEWPARAM(id, code) and the control's handle.
// The clipboard: WM_COPY, WM_CUT, WM_PASTE and WM_CLEAR, and from the keyboard Ctrl+C,
// Ctrl+X, Ctrl+V (their control characters), Ctrl+Insert, Shift+Delete and Shift+Insert; a
// single-line edit pastes the first line; text beyond the limit sends EN_MAXTEXT before the
// change. Undo (EM_UNDO, WM_UNDO, Ctrl+Z) takes back the last change, a run of typed
// characters being one, and undoes itself the next time; WM_SETTEXT and EM_REPLACESEL
// without its undo flag empty it. Ctrl+A is no key of this edit.
//
// List box: items with a text and a data value, kept in insertion order or sorted
// (LBS_SORT, without regard to case). LBS_EXTENDEDSEL and LBS_MULTIPLESEL allow several
// selected items; the caret item has the focus rectangle and the anchor starts a Shift
// range. LBN_SELCHANGE (with LBS_NOTIFY) comes from the user's input only: LB_SETSEL,
// LB_SETCURSEL and the other messages never send it. A click selects at the press and tells
// it when the click ends: at the release (the list has the mouse captured until then), or
// when the focus goes first.
//
// Button: BN_CLICKED when the user clicks it or presses Space on it, or on BM_CLICK (which
// also gives it the focus). An auto check box changes its check first; an auto radio button
// checks itself and unchecks the other radio buttons of its group (up to the next WS_GROUP).
// BM_SETCHECK changes the one button without notifying; a push button has no check. With
// BS_NOTIFY a button sends BN_SETFOCUS and BN_KILLFOCUS. A button or static text's "&" marks
// the next character as its mnemonic ("&&" is an "&"), drawn underlined; SS_NOPREFIX draws
// the "&" instead, but the dialog manager still finds the letter.
// Static: with SS_NOTIFY, STN_CLICKED when the left button goes down on it.
#pragma once

#include "win/styles.h"
#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

// Edit messages.
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETTABSTOPS 0x00CB
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5

// Edit notifications.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// List box messages.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_SELITEMRANGEEX 0x0183
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SELITEMRANGE 0x019B
#define LB_SETANCHORINDEX 0x019C
#define LB_GETANCHORINDEX 0x019D
#define LB_SETCARETINDEX 0x019E
#define LB_GETCARETINDEX 0x019F
#define LB_SETTOPINDEX 0x0197
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_ITEMFROMPOINT 0x01A9

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// List box notifications.
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Button messages and notifications.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
#define BN_CLICKED 0
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

// A static with this style takes mouse input; without it the mouse passes through.
#define SS_NOTIFY 0x00000100L
#define STN_CLICKED 0

// Static messages.
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171

// WM_GETDLGCODE answers: which keys a control keeps from the dialog manager.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define DLGC_WANTCHARS 0x0080

#endif
