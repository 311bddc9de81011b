// A key event as the messages a window receives: WM_KEYDOWN (WM_SYSKEYDOWN with Alt, and
// for F10) with its virtual key, then WM_CHAR (WM_SYSCHAR with Alt) for the characters it
// types (two for a surrogate pair). A terminal tells of no key's release: there is no
// WM_KEYUP.
#pragma once

#include "platform/display.h"
#include "win/types.h"

namespace platform::ui {

// 0 for a key without a virtual key (a character other than a letter, a digit or Space).
UINT VirtualKeyOf(const InputEvent& event);
void SendKeyDown(HWND target, const InputEvent& event);
void SendCharacters(HWND target, const InputEvent& event);
// Both, one after the other.
void SendKeyMessages(HWND target, const InputEvent& event);

} // namespace platform::ui
