/*
 * Brackets one run of the host between setting up and taking down what it shows itself on.
 * HostSession's constructor and destructor do the bracketing, so the teardown also happens when
 * StartHost refuses to start. RunHost keeps ownership of the display, while the session only
 * borrows the raw pointer, so the session has to be gone before the display is freed. The error
 * text passes out through a string that outlives both and is printed last.
 */
#include "host_session.h"

#include "print_line.h"
#include "startup.h"
#include "win/window.h"
#include "platform/window_system.h"
#include "zorn/main_window_handle.h"

#include <string>

namespace zorn::app {
namespace {

// The same status that main gives for arguments it cannot read.
constexpr int kStartFailed = 2;

// The display and the host's window for as long as the host runs.
class HostSession {
public:
    HostSession(platform::ui::Display* display, WindowFactory createWindow) {
        // The display comes first because the window is created on it. With no factory, window_
        // stays null and both registrations below receive null.
        platform::ui::SetDisplay(display);
        if (createWindow != nullptr) {
            window_ = createWindow();
        }
        platform::ui::SetHostWindow(window_);
        SetMainWindow(window_);
        if (window_ != nullptr) {
            SetFocus(window_);
        }
    }
    ~HostSession() {
        // Both registrations are cleared before DestroyWindow, so neither still names the window
        // while it is being destroyed. The display goes last because the window lives on it.
        SetMainWindow(nullptr);
        platform::ui::SetHostWindow(nullptr);
        if (window_ != nullptr) {
            DestroyWindow(window_);
        }
        platform::ui::SetDisplay(nullptr);
    }
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    bool Run(const Options& options, const std::function<void()>& loop, std::wstring& error) {
        // A failed start runs neither the loop nor StopHost; only the destructor's teardown
        // follows.
        if (!StartHost(options, error)) {
            return false;
        }
        loop();
        StopHost();
        return true;
    }

private:
    HWND window_ = nullptr;
};

} // namespace

int RunHost(std::unique_ptr<platform::ui::Display> display, WindowFactory createWindow,
            const Options& options, const std::function<void()>& loop) {
    std::wstring error;
    // The session is an unnamed temporary, so its destructor runs at the end of this statement,
    // before display.reset(). A named local would live until the function returns and would
    // destroy the window after its display was gone.
    const bool ran = HostSession(display.get(), createWindow).Run(options, loop, error);
    display.reset();
    // By now the display has been released, so the message is not lost with its screen.
    if (!ran) {
        PrintLine(stderr, error);
        return kStartFailed;
    }
    return 0;
}

} // namespace zorn::app
