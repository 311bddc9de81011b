// A window class for tests that records the messages its windows receive and hands every
// one to the default procedure afterwards (or to a hook first).
#pragma once

#include "win/window.h"

#include <functional>
#include <vector>

namespace uitest {

struct LoggedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<LoggedMessage>& Log();
// Runs for each message before it is logged; a true result ends its handling there.
using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
void SetHook(Hook hook);
const wchar_t* LoggerClass();
// The logged messages of one kind, in order.
std::vector<LoggedMessage> Messages(UINT message);

} // namespace uitest
