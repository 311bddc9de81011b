#include "headless_loop.h"

#include "host_session.h"
#include "platform/headless.h"
#include "win/window.h"
#include "platform/window_system.h"
#include "zorn/command_line.h"

#include <iostream>
#include <memory>

namespace zorn::app {
namespace {

// The main window of a host without a screen: there to parent dialogs, it draws nothing.
HWND CreateHeadlessHostWindow() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.lpszClassName = L"ZornHeadlessHost";
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    return CreateWindowExW(0, L"ZornHeadlessHost", L"Zorn", WS_POPUP | WS_VISIBLE, 0, 0,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
}

void ReadCommandLines(platform::ui::HeadlessDisplay& display) {
    for (;;) {
        platform::ui::ProcessPostedMessages();
        if (platform::ui::InputEnded()) {
            return; // a modal window saw the end of input and was cancelled
        }
        const auto line = display.ReadLine();
        if (!line || !ExecuteCommandLine(*line)) {
            return;
        }
    }
}

} // namespace

int RunHeadlessLoop(const Options& options) {
    auto display = std::make_unique<platform::ui::HeadlessDisplay>(std::cin, std::cout);
    platform::ui::HeadlessDisplay& lines = *display;
    return RunHost(std::move(display), &CreateHeadlessHostWindow, options,
                   [&lines] { ReadCommandLines(lines); });
}

} // namespace zorn::app
