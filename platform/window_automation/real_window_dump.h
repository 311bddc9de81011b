// The topmost window of the thread and its dump, read from the real window tree.
#pragma once

#include <windows.h>

#include <string>

namespace platform::ui {

// The thread's visible top-level window that is highest in the Z order, or null.
HWND TopmostThreadWindow();
std::wstring ClassNameOf(HWND window);
std::string DumpRealWindow(HWND window);

} // namespace platform::ui
