// The clipboard and the movable global memory that carries its data.
//
// One clipboard for the process. OpenClipboard fails while another window holds it open;
// EmptyClipboard frees what it held and makes the opener its owner; SetClipboardData hands
// the memory over to the clipboard (the caller must not free it), GetClipboardData lends it
// (the caller must not free it either); both need the clipboard open. GlobalAlloc gives a
// handle whose memory GlobalLock reaches; GlobalFree gives null when it freed the block.
#pragma once

#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

using HGLOBAL = HANDLE;

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

#define CF_TEXT 1
#define CF_UNICODETEXT 13

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE memory);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

#endif
