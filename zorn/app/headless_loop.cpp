#include "headless_loop.h"

#include "startup.h"
#include "win/headless.h"
#include "win/utf8.h"
#include "win/window.h"
#include "win/window_system.h"
#include "zorn/command_line.h"
#include "zorn/main_window.h"

#include <cstdio>
#include <iostream>

namespace zorn::app {
namespace {

constexpr int kStartFailed = 2;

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

class HeadlessSession {
public:
    explicit HeadlessSession(platform::ui::Display& display) {
        platform::ui::SetDisplay(&display);
        window_ = CreateHeadlessHostWindow();
        platform::ui::SetHostWindow(window_);
        SetMainWindow(window_);
        SetFocus(window_);
    }
    ~HeadlessSession() {
        SetMainWindow(nullptr);
        platform::ui::SetHostWindow(nullptr);
        DestroyWindow(window_);
        platform::ui::SetDisplay(nullptr);
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

private:
    HWND window_ = nullptr;
};

} // namespace

int RunHeadlessLoop(const Options& options) {
    platform::ui::HeadlessDisplay display(std::cin, std::cout);
    HeadlessSession session(display);
    std::wstring error;
    if (!StartHost(options, error)) {
        const std::string text = platform::WideToUtf8(error) + '\n';
        std::fwrite(text.data(), 1, text.size(), stderr);
        return kStartFailed;
    }
    for (;;) {
        platform::ui::ProcessPostedMessages();
        if (platform::ui::InputEnded()) {
            break; // a modal window saw the end of input and was cancelled
        }
        const auto line = display.ReadLine();
        if (!line || !ExecuteCommandLine(*line)) {
            break;
        }
    }
    StopHost();
    return 0;
}

} // namespace zorn::app
