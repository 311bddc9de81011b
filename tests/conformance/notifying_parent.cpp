#include "notifying_parent.h"

#include "win/messages.h"
#include "win/window.h"

namespace conformance {
namespace {

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kChildId) {
        Notifications().push_back(HIWORD(wParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::vector<int>& Notifications() {
    static std::vector<int> codes;
    return codes;
}

const wchar_t* NotifyingParentClass() {
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = L"ConformanceParent";
        return RegisterClassW(&wc) != 0;
    }();
    return registered ? L"ConformanceParent" : nullptr;
}

} // namespace conformance
