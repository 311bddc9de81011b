// Window classes by name (without regard to case): a procedure and, for the built-in
// controls, the state each of their windows carries.
#pragma once

#include "core/window_object.h"

#include <functional>
#include <string>

namespace platform::ui {

struct WindowClass {
    std::wstring name;
    WNDPROC proc = nullptr;
    std::function<std::unique_ptr<ClassState>()> makeState;
    UINT style = 0; // CS_ flags
};

// False when the name is taken.
bool RegisterWindowClass(WindowClass windowClass);
const WindowClass* FindWindowClass(const std::wstring& name);

} // namespace platform::ui
