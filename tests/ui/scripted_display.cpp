/*
 * Plays a test's script to the modal loops and builds the events for it. WaitEvent takes steps
 * from the front of the queue, runs checks on the spot and returns at the first input event. An
 * empty queue gives EndOfInput on every call, so a loop is not left waiting.
 */
#include "scripted_display.h"

#include "win/window.h"

namespace uitest {

using platform::ui::InputEvent;

InputEvent ScriptedDisplay::WaitEvent() {
    while (!steps_.empty()) {
        Step step = std::move(steps_.front());
        // The step leaves the queue before its check runs, so a check may itself add or clear
        // steps.
        steps_.pop_front();
        if (auto* check = std::get_if<std::function<void()>>(&step)) {
            (*check)();
            continue;
        }
        return std::get<InputEvent>(step);
    }
    InputEvent end;
    end.kind = InputEvent::Kind::EndOfInput;
    return end;
}

InputEvent KeyEvent(platform::ui::Key key, std::uint8_t modifiers) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = key;
    event.modifiers = modifiers;
    return event;
}

InputEvent CharEvent(char32_t ch, std::uint8_t modifiers) {
    InputEvent event = KeyEvent(platform::ui::Key::Character, modifiers);
    event.ch = ch;
    return event;
}

InputEvent MouseEvent(platform::ui::MouseAction action, int x, int y, std::uint8_t modifiers) {
    InputEvent event;
    event.kind = InputEvent::Kind::Mouse;
    event.mouse = action;
    event.x = x;
    event.y = y;
    event.modifiers = modifiers;
    return event;
}

std::vector<Step> ClickOn(HWND window, bool right, std::uint8_t modifiers) {
    RECT r{};
    GetWindowRect(window, &r);
    // The right edge is exclusive: 10 to 30 gives column 19. The place is fixed when the steps are
    // built, so a window moved later is missed.
    const int x = (r.left + r.right - 1) / 2;
    const int y = (r.top + r.bottom - 1) / 2;
    using platform::ui::MouseAction;
    return {MouseEvent(right ? MouseAction::RightDown : MouseAction::LeftDown, x, y, modifiers),
            MouseEvent(right ? MouseAction::RightUp : MouseAction::LeftUp, x, y, modifiers)};
}

} // namespace uitest
