/*
 * Holds posted messages in one first-in, first-out queue and hands them to windows. GetMessageW,
 * PeekMessageW and HandlePostedMessages all draw from it through TakePostedMessage. When nothing
 * is queued, GetMessageW refreshes the screen, waits for an input event and dispatches that itself
 * instead of returning it.
 */
#include "core/message_queue.h"

#include "core/window_table.h"
#include "platform/window_system.h"

#include <deque>

namespace platform::ui {
namespace {

constexpr int kMaxPerCall = 100000;

std::deque<MSG>& Queue() {
    static std::deque<MSG> queue;
    return queue;
}

bool quitPosted = false;

} // namespace

bool QuitPosted() {
    return quitPosted;
}

bool TakePostedMessage(MSG& msg, bool remove) {
    // Messages for windows destroyed since they were posted are dropped here.
    while (!Queue().empty()) {
        // A copy, because pop_front destroys the element.
        const MSG front = Queue().front();
        if (front.hwnd != nullptr && FindWindowObject(front.hwnd) == nullptr) {
            Queue().pop_front();
            continue;
        }
        msg = front;
        // Without `remove` the message stays in front for the next call, though dead ones before
        // it are gone even then.
        if (remove) {
            Queue().pop_front();
        }
        return true;
    }
    return false;
}

void HandlePostedMessages(const std::function<bool()>& stop) {
    MSG msg{};
    // The count is tested before a message is taken; the other way round, the message at the limit
    // would be removed and lost.
    for (int handled = 0; handled < kMaxPerCall && TakePostedMessage(msg, true); ++handled) {
        DispatchMessageW(&msg);
        if (stop && stop()) {
            return;
        }
    }
}

void ProcessPostedMessages() {
    HandlePostedMessages();
}

} // namespace platform::ui

using namespace platform::ui;

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != nullptr && FindWindowObject(window) == nullptr) {
        return FALSE;
    }
    Queue().push_back(MSG{window, message, wParam, lParam, 0, POINT{0, 0}});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    // The flag outlasts the message: HandlePostedMessages may take WM_QUIT and drop it, since it
    // has no window, and QuitPosted must still tell of it.
    quitPosted = true;
    Queue().push_back(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, 0, POINT{0, 0}});
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (msg == nullptr || msg->hwnd == nullptr) {
        return 0; // thread messages have no receiver here
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const MSG*) {
    return FALSE; // input arrives as characters already
}

BOOL PeekMessageW(LPMSG msg, HWND, UINT, UINT, UINT removeFlags) {
    if (msg == nullptr) {
        return FALSE;
    }
    // The window and the message range are not used as filters: the caller gets whatever is in
    // front.
    return TakePostedMessage(*msg, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageW(LPMSG msg, HWND, UINT, UINT) {
    if (msg == nullptr) {
        return FALSE;
    }
    for (;;) {
        if (TakePostedMessage(*msg, true)) {
            // FALSE ends the caller's loop; the exit code is in wParam.
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        RefreshScreen();
        const InputEvent event = CurrentDisplay().WaitEvent();
        // The end of input acts as a WM_QUIT with exit code 0, though it does not set the quit
        // flag.
        if (event.kind == InputEvent::Kind::EndOfInput) {
            *msg = MSG{nullptr, WM_QUIT, 0, 0, 0, POINT{0, 0}};
            return FALSE;
        }
        // Handling the event may post messages, so the loop looks at the queue again before it
        // waits.
        DispatchInput(event);
    }
}
