// Input as the messages a real click or key brings, posted to the thread's own windows.
#pragma once

#include "platform/display.h"

#include <windows.h>

#include <string>

namespace platform::ui {

// A click (button down and up) at `screen` on `target`; `keys` are MK_CONTROL/MK_SHIFT.
void PostClick(HWND target, POINT screen, bool right, WPARAM keys);
// Two left clicks in quick succession, as the system gives them: the second press is
// WM_LBUTTONDBLCLK for a window whose class has CS_DBLCLKS.
void PostDoubleClick(HWND target, POINT screen);
// The centre of a window, in screen pixels.
POINT CentreOf(HWND window);
// A named key or one character, down and up, with the thread's key state holding its
// modifiers until RestoreKeyState.
void PostKey(HWND target, const InputEvent& key);
// Characters as typed: one WM_CHAR a UTF-16 unit, as the system translates typed keys.
void PostCharacters(HWND target, const std::u32string& text);
void RestoreKeyState();

} // namespace platform::ui
