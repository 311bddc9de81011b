#include "core/modal_loop.h"

#include "core/idle_handlers.h"
#include "core/message_queue.h"
#include "win/window.h"
#include "platform/window_system.h"

namespace platform::ui {
namespace {

int modalDepth = 0;
bool inputEnded = false;

class DepthScope {
public:
    DepthScope() { ++modalDepth; }
    ~DepthScope() { --modalDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

// Escape goes to the topmost window, which may be one over `window` (a help window counts
// as topmost): each is closed in turn, so that `window` too is cancelled as a user would.
// A window that Escape leaves up is ended by force.
void CancelAsEscape(HWND window, const ModalEnd& end) {
    InputEvent escape;
    escape.kind = InputEvent::Kind::Key;
    escape.key = Key::Escape;
    for (;;) {
        const HWND top = TopmostWindow();
        DispatchInput(escape);
        HandlePostedMessages(end.done);
        if (!IsWindow(window) || end.done()) {
            return;
        }
        if (top == window || TopmostWindow() == top) {
            break;
        }
    }
    if (end.forceEnd) {
        end.forceEnd();
    }
}

} // namespace

bool InModalLoop() {
    return modalDepth > 0;
}

void ResetEndOfInput() {
    inputEnded = false;
}

bool InputEnded() {
    return inputEnded;
}

void RunModalLoop(HWND window, const ModalEnd& end) {
    DepthScope depth;
    auto finished = [&] { return !IsWindow(window) || end.done(); };
    while (!finished()) {
        HandlePostedMessages(finished);
        if (finished()) {
            break;
        }
        if (inputEnded || QuitPosted()) {
            CancelAsEscape(window, end);
            break;
        }
        RunIdleHandlers();
        RefreshScreen();
        const InputEvent event = CurrentDisplay().WaitEvent();
        if (event.kind == InputEvent::Kind::EndOfInput) {
            inputEnded = true;
            continue;
        }
        DispatchInput(event);
    }
}

} // namespace platform::ui
