#include "core/window_table.h"
#include "win/messages.h"

namespace platform::ui {
namespace {

// Deeper nesting than this is a handler that sends to itself without end; stopping it
// keeps the stack, and the host, alive.
constexpr int kMaxDepth = 200;
int depth = 0;

class DepthGuard {
public:
    DepthGuard() { ++depth; }
    ~DepthGuard() {
        if (--depth == 0) {
            WindowTable::Instance().CollectGarbage();
        }
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace
} // namespace platform::ui

using namespace platform::ui;

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* target = FindWindowObject(window);
    if (target == nullptr || target->proc == nullptr || depth >= kMaxDepth) {
        return 0;
    }
    const WNDPROC proc = target->proc;
    DepthGuard guard;
    return proc(window, message, wParam, lParam);
}

// A subclass passing a message on to the procedure it replaced is still handling the same
// message: only sends nest.
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc != nullptr ? proc(window, message, wParam, lParam) : 0;
}
