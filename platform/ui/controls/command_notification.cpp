/*
 * Sends the notification and returns only after the parent has handled it; a control without a
 * parent sends nothing.
 */
#include "controls/command_notification.h"

#include "win/window.h"

namespace platform::ui {

void SendCommandNotification(HWND control, UINT code) {
    const HWND parent = GetParent(control);
    if (parent == nullptr) {
        return;
    }
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

} // namespace platform::ui
