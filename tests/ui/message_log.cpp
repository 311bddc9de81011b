/*
 * Keeps one message log and one hook as function-local statics, shared by the windows of the
 * logger class. A message is logged first, then offered to the hook, and goes on to DefWindowProcW
 * unless the hook returns true.
 */
#include "message_log.h"

namespace uitest {
namespace {

Hook& CurrentHook() {
    static Hook hook;
    return hook;
}

LRESULT CALLBACK LoggerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_PAINT stays out of the log but still reaches the hook.
    if (message != WM_PAINT) {
        Log().push_back({window, message, wParam, lParam});
    }
    LRESULT result = 0;
    if (CurrentHook() && CurrentHook()(window, message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::vector<LoggedMessage>& Log() {
    static std::vector<LoggedMessage> log;
    return log;
}

void SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

const wchar_t* LoggerClass() {
    // The static initialiser registers the class once; later calls just return the name.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &LoggerProc;
        windowClass.lpszClassName = L"UiTestLogger";
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    return L"UiTestLogger";
}

std::vector<LoggedMessage> Messages(UINT message) {
    std::vector<LoggedMessage> found;
    for (const LoggedMessage& m : Log()) {
        if (m.message == message) {
            found.push_back(m);
        }
    }
    return found;
}

} // namespace uitest
