// The file dialogs: choose a file to open or a name to save under.
//
// The dialog shows the current folder's listing (folders first, then the files that match
// the chosen filter), a filter choice, the file-name edit (control 1152), OK (1) and Cancel
// (2). Choosing a folder and OK opens it; ".." goes up. A file selected in the listing
// becomes the name; a folder selected there leaves the name typed alone, and Enter in the
// listing enters it. A double-click on an entry enters a folder or chooses a file as OK
// does. A name with * or ? becomes the filter. A name without an extension gets
// lpstrDefExt. The flags:
// - OFN_FILEMUSTEXIST: a name that is not an existing file is refused with a message;
// - OFN_PATHMUSTEXIST: a name whose folder does not exist is refused with a message;
// - OFN_OVERWRITEPROMPT: saving over an existing file asks first;
// - OFN_HIDEREADONLY: no "read-only" check box;
// - OFN_NOCHANGEDIR: the process's current folder stays; without it the chosen file's
//   folder becomes the current folder, as the platform does.
#pragma once

#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifdef _WIN32
#include <commdlg.h>
#else

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_EXPLORER 0x00080000
#define OFN_ENABLESIZING 0x00800000

// CommDlgExtendedError's answers.
#define CDERR_INITIALIZATION 0x0002
#define CDERR_STRUCTSIZE 0x0001
#define FNERR_BUFFERTOOSMALL 0x3003
#define FNERR_INVALIDFILENAME 0x3002

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // Pairs of description and pattern(s) ("*.svf;*.scr"), each ended by a terminator, the
    // list ended by a second one.
    LPCWSTR lpstrFilter;
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1-based; 0 takes the first
    // In: the initial name (may be a pattern); out: the full path chosen.
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using LPOPENFILENAMEW = OPENFILENAMEW*;

// TRUE when the user chose a name; FALSE on Cancel or an error (CommDlgExtendedError
// tells which; 0 for Cancel).
BOOL GetOpenFileNameW(LPOPENFILENAMEW ofn);
BOOL GetSaveFileNameW(LPOPENFILENAMEW ofn);
DWORD CommDlgExtendedError();

#endif

// Control ids inside the file dialog.
#define IDC_FILE_NAME 1152     // edt1
#define IDC_FILE_LIST 1120     // lst1
#define IDC_FILE_TYPES 1136    // cmb1 (a list box here)
#define IDC_FILE_FOLDER 1088   // stc1
#define IDC_FILE_READONLY 1040 // chx1
