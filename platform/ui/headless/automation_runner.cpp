/*
 * Turns one parsed command into an AutomationResult. Clicks, keys, typing and resizing come back
 * as input events for the caller to queue, while list selection and menu choice act at once
 * through a message to the window. RunAutomation sorts the commands by what they need: nothing,
 * the topmost window, or a control in it found by id. A command that can't be carried out comes
 * back as an error text with no events.
 */
#include "headless/automation_runner.h"

#include "core/private_messages.h"
#include "headless/window_dump.h"
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

namespace platform::ui {
namespace {

AutomationResult Error(std::string message) {
    AutomationResult result;
    result.error = std::move(message);
    return result;
}

// The buffer holds 31 characters and a terminator, so this can only recognise class names up to
// that length.
bool IsClass(HWND window, const wchar_t* name) {
    wchar_t buffer[32];
    return GetClassNameW(window, buffer, 32) > 0 && std::wstring_view(buffer) == name;
}

// `presses` clicks at the centre of the control, in quick succession.
AutomationResult Click(HWND control, MouseAction down, MouseAction up, int presses = 1) {
    RECT r{};
    GetWindowRect(control, &r);
    InputEvent event;
    event.kind = InputEvent::Kind::Mouse;
    // The right and bottom edges are exclusive, hence the -1. A control over columns 10 to 14 has
    // left 10 and right 15, so x = 24 / 2 = 12; one a single cell wide gives that very cell.
    event.x = (r.left + r.right - 1) / 2;
    event.y = (r.top + r.bottom - 1) / 2;
    AutomationResult result;
    // A double-click is simply two down/up pairs; the display stamps all events of one result with
    // the same time.
    for (int i = 0; i < presses; ++i) {
        event.mouse = down;
        result.events.push_back(event);
        event.mouse = up;
        result.events.push_back(event);
    }
    return result;
}

AutomationResult Type(const std::u32string& text) {
    AutomationResult result;
    for (char32_t ch : text) {
        InputEvent event;
        event.kind = InputEvent::Kind::Key;
        event.key = Key::Character;
        event.ch = ch;
        result.events.push_back(event);
    }
    return result;
}

AutomationResult Select(HWND list, const std::vector<int>& indexes) {
    if (!IsClass(list, WC_LISTBOXW)) {
        return Error("control is not a list box");
    }
    // Checked here because a sent message reaches a disabled window too, unlike a user's click.
    if (!IsWindowEnabled(list)) {
        return Error("list box is disabled");
    }
    // The message carries the count and a bare pointer to the indexes, which is valid only during
    // this synchronous call.
    const LRESULT done = SendMessageW(list, kListUserSelect, indexes.size(),
                                      reinterpret_cast<LPARAM>(indexes.data()));
    return done ? AutomationResult{} : Error("no such items in the list box");
}

AutomationResult Menu(HWND top, int command) {
    if (!IsClass(top, WC_POPUPMENUW)) {
        return Error("no menu is open");
    }
    // The popup refuses ids of disabled items and of items inside sub-menus, and that refusal
    // becomes the error.
    if (!SendMessageW(top, kMenuChooseCommand, static_cast<WPARAM>(command), 0)) {
        return Error("the menu has no such command");
    }
    return {};
}

} // namespace

AutomationResult RunAutomation(const AutomationCommand& command) {
    // Handled ahead of the window lookup, so a resize works with no window open.
    if (command.kind == AutomationCommand::Kind::Resize) {
        AutomationResult result;
        InputEvent event;
        event.kind = InputEvent::Kind::Resize;
        event.x = command.width;
        event.y = command.height;
        result.events.push_back(event);
        return result;
    }
    const HWND top = TopmostWindow();
    if (top == nullptr) {
        return Error("no window is open");
    }
    switch (command.kind) {
    case AutomationCommand::Kind::Dump: {
        AutomationResult result;
        result.output = DumpWindow(top);
        return result;
    }
    case AutomationCommand::Kind::Key: {
        AutomationResult result;
        result.events.push_back(command.key);
        return result;
    }
    case AutomationCommand::Kind::Type:
        return Type(command.text);
    case AutomationCommand::Kind::Menu:
        return Menu(top, command.id);
    // The remaining kinds address a control, so they go on to the lookup and the second switch.
    default:
        break;
    }
    const HWND control = GetDlgItem(top, command.id);
    if (control == nullptr) {
        return Error("no control " + std::to_string(command.id) + " in the window");
    }
    switch (command.kind) {
    case AutomationCommand::Kind::Click:
        return Click(control, MouseAction::LeftDown, MouseAction::LeftUp);
    case AutomationCommand::Kind::DoubleClick:
        return Click(control, MouseAction::LeftDown, MouseAction::LeftUp, 2);
    case AutomationCommand::Kind::RightClick:
        return Click(control, MouseAction::RightDown, MouseAction::RightUp);
    case AutomationCommand::Kind::Select:
        return Select(control, command.indexes);
    default:
        return Error("unsupported action");
    }
}

} // namespace platform::ui
