// Input as the messages a real click or key brings, posted to the thread's own windows.
#pragma once

#include "platform/display.h"

#include <windows.h>

#include <string>

namespace platform::ui {

// What a mouse button does: pressed, let go, or pressed as the second press of a double
// click (WM_LBUTTONDBLCLK for a window whose class has CS_DBLCLKS, as the system gives it).
enum class ButtonMove { Down, Up, SecondDown };
// The button's move at `screen` on `target`; `keys` are MK_CONTROL/MK_SHIFT.
void PostButton(HWND target, POINT screen, bool right, ButtonMove move, WPARAM keys);
// The centre of a window, in screen pixels.
POINT CentreOf(HWND window);
// A named key or one character, down and up, with the thread's key state holding its
// modifiers until RestoreKeyState.
void PostKey(HWND target, const InputEvent& key);
// Characters as typed: one WM_CHAR a UTF-16 unit, as the system translates typed keys.
void PostCharacters(HWND target, const std::u32string& text);
void RestoreKeyState();

} // namespace platform::ui
