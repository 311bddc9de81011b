// Menus: made from a resource library's menu templates or built in code, and shown as
// pop-ups.
//
// TrackPopupMenu is modal: it returns when the user chooses an item (Enter, a click on
// it, or the automation's `menu` line) or dismisses the menu (Escape, a click outside it).
// A chosen command is posted to the owner as WM_COMMAND with MAKEWPARAM(id, 0) and 0, so
// it arrives after TrackPopupMenu has returned; with TPM_RETURNCMD it is the result instead
// and nothing is posted.
//
// The menu opens with nothing highlighted. Down and Up go round the items (the first Down
// to the first, the first Up to the last), past separators but not past disabled items;
// Home and End go to the first and last. Enter or Space chooses the highlighted item, and
// a letter the first item with that letter after its `&` ("&&" is an ampersand; an item
// without `&` has no letter). Choosing a disabled item by key closes the menu without a
// command; a click on one, or on a separator, leaves the menu up.
#pragma once

#include "win/styles.h"
#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_ENABLED 0x00000000L

#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
HMENU CreatePopupMenu();
HMENU CreateMenu();
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text);
// Destroys the menu and its sub-menus; their handles are invalid afterwards.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// The sub-menu at `position`, owned by the menu; null when that item is not a pop-up.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags);
// Gives the previous state (MF_ENABLED, MF_GRAYED or MF_DISABLED) or -1.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// The screen rectangle of the item at `position` of a pop-up menu while it is shown (the
// window may be null); FALSE when the menu is not shown or has no such item.
BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, LPRECT rect);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* excludeRect);

#define LoadMenu LoadMenuW
#define AppendMenu AppendMenuW

#endif
