#include "automation/window_automation.h"

#include "automation/automation_parser.h"
#include "automation/json_text.h"
#include "import_redirect.h"
#include "posted_input.h"
#include "real_window_dump.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace platform::ui {

// One line's input comes in steps, each taken when the queue is idle after the one before:
// a click on an item that must first be scrolled into view, or a menu walked item by item.
// A step answers false to be taken again at the next idle time. A mouse button is let go
// only once the queue is idle after it was pressed, as a user's hand is slower than the
// messages the press brings: what the press posted (a check after a focus change) is
// handled before the button comes up, as the system hands posted messages out before input.
class WindowAutomation::Runner {
public:
    Runner(std::istream& input, std::ostream& output) : input_(input), output_(output) {
        current_ = this;
        // A thread timer's WM_TIMER comes only when no posted message, input or painting is
        // pending: every modal loop of the thread then says its queue is idle.
        timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Runner::OnTimer);
    }
    ~Runner() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    bool InputEnded() const { return ended_; }
    void WriteLine(const std::string& line) {
        output_ << line << '\n';
        output_.flush();
    }
    static Runner* Current() { return current_; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (current_ != nullptr) {
            current_->Idle();
        }
    }

    void Idle();
    void Step(HWND top);
    void Start(const AutomationCommand& command, HWND top);
    void Cancel(HWND top);
    void Error(const std::string& message) {
        WriteLine("{\"error\":" + JsonString(std::string_view(message)) + "}");
    }
    std::optional<std::string> NextLine();
    void Select(HWND list, const std::vector<int>& indexes);
    void Menu(HWND top, int command);
    // Presses a mouse button now and lets it go at the next idle time.
    void Press(HWND target, POINT screen, bool right, ButtonMove move, WPARAM keys);
    void ClickItem(HWND list, int index, WPARAM keys);

    static inline thread_local Runner* current_ = nullptr;
    std::istream& input_;
    std::ostream& output_;
    UINT_PTR timer_ = 0;
    bool busy_ = false;
    bool ended_ = false;
    HWND stepWindow_ = nullptr;
    std::deque<std::function<bool()>> steps_;
    std::function<void()> release_; // the button pressed last, to be let go
};

namespace {

bool IsListBox(HWND window) {
    return ClassNameOf(window) == L"ListBox";
}

// Where keys go: the focused window if it belongs to the topmost window, else that window.
HWND KeyTarget(HWND top) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == top || IsChild(top, focus)) ? focus : top;
}

// A real click goes to the innermost window at its point: the edit of a combo box, not the box.
HWND WindowAt(HWND control, POINT screen) {
    for (;;) {
        POINT client = screen;
        ScreenToClient(control, &client);
        const HWND child =
            ChildWindowFromPointEx(control, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (child == nullptr || child == control) {
            return control;
        }
        control = child;
    }
}

POINT ItemCentre(HWND list, int index) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &centre);
    return centre;
}

} // namespace

void WindowAutomation::Runner::Press(HWND target, POINT screen, bool right, ButtonMove move,
                                     WPARAM keys) {
    PostButton(target, screen, right, move, keys);
    release_ = [target, screen, right, keys] {
        if (IsWindow(target)) {
            PostButton(target, screen, right, ButtonMove::Up, keys);
        }
    };
}

// Scrolls the item into view as the user would with the scroll bar (no notification), then
// clicks it.
void WindowAutomation::Runner::ClickItem(HWND list, int index, WPARAM keys) {
    RECT client{};
    RECT item{};
    GetClientRect(list, &client);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < client.top || item.bottom > client.bottom) {
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    }
    Press(list, ItemCentre(list, index), false, ButtonMove::Down, keys);
}

std::optional<std::string> WindowAutomation::Runner::NextLine() {
    return ReadAutomationLine(input_);
}

void WindowAutomation::Runner::Idle() {
    if (busy_) {
        return;
    }
    busy_ = true;
    RestoreKeyState();
    const HWND top = TopmostThreadWindow();
    if (top != nullptr) {
        Step(top);
    }
    busy_ = false;
}

void WindowAutomation::Runner::Step(HWND top) {
    // The hand comes up wherever the window went, before anything else is done.
    if (release_) {
        const std::function<void()> release = std::move(release_);
        release_ = nullptr;
        release();
        return;
    }
    if (!steps_.empty()) {
        // Input meant for a window that another has covered is not delivered, as a user's.
        if (top != stepWindow_) {
            steps_.clear();
        } else if (steps_.front()()) {
            steps_.pop_front();
        }
        return;
    }
    if (ended_) {
        Cancel(top);
        return;
    }
    const auto line = NextLine();
    if (!line) {
        ended_ = true;
        Cancel(top);
        return;
    }
    const ParsedLine parsed = ParseAutomationLine(*line);
    if (!parsed.command) {
        Error(parsed.error);
        return;
    }
    Start(*parsed.command, top);
    if (!release_ && !steps_.empty() && steps_.front()()) {
        steps_.pop_front();
    }
}

void WindowAutomation::Runner::Start(const AutomationCommand& command, HWND top) {
    stepWindow_ = top;
    using Kind = AutomationCommand::Kind;
    switch (command.kind) {
    case Kind::Dump:
        WriteLine(DumpRealWindow(top));
        return;
    case Kind::Resize:
        // A real window's size is the user's to drag; a screen has no size to change.
        SetWindowPos(top, nullptr, 0, 0, command.width, command.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    case Kind::Key:
        PostKey(KeyTarget(top), command.key);
        return;
    case Kind::Type:
        PostCharacters(KeyTarget(top), command.text);
        return;
    case Kind::Menu:
        Menu(top, command.id);
        return;
    default:
        break;
    }
    const HWND control = GetDlgItem(top, command.id);
    if (control == nullptr) {
        Error("no control " + std::to_string(command.id) + " in the window");
        return;
    }
    if (command.kind == Kind::Select) {
        Select(control, command.indexes);
        return;
    }
    const POINT centre = CentreOf(control);
    const HWND target = WindowAt(control, centre);
    Press(target, centre, command.kind == Kind::RightClick, ButtonMove::Down, 0);
    if (command.kind == Kind::DoubleClick) {
        steps_.push_back([this, target, centre] {
            Press(target, centre, false, ButtonMove::SecondDown, 0);
            return true;
        });
    }
}

// As the user does it: a click on the first item, Ctrl-clicks on the others; in a list of
// toggled items a click on each that must change; no item: Ctrl-clicks that clear the
// selected ones.
void WindowAutomation::Runner::Select(HWND list, const std::vector<int>& indexes) {
    if (!IsListBox(list)) {
        Error("control is not a list box");
        return;
    }
    if (!IsWindowEnabled(list)) {
        Error("list box is disabled");
        return;
    }
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const LONG style = GetWindowLongW(list, GWL_STYLE);
    const bool toggles = (style & LBS_MULTIPLESEL) != 0;
    const bool multiple = toggles || (style & LBS_EXTENDEDSEL) != 0;
    for (int index : indexes) {
        if (index >= count || (!multiple && indexes.size() > 1)) {
            Error("no such items in the list box");
            return;
        }
    }
    std::vector<std::pair<int, WPARAM>> clicks;
    const auto selected = [list](int i) { return SendMessageW(list, LB_GETSEL, i, 0) > 0; };
    if (toggles || (multiple && indexes.empty())) {
        for (int i = 0; i < count; ++i) {
            const bool wanted = std::find(indexes.begin(), indexes.end(), i) != indexes.end();
            if (wanted != selected(i)) {
                clicks.emplace_back(i, toggles ? 0 : MK_CONTROL);
            }
        }
    } else {
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            clicks.emplace_back(indexes[k], k == 0 ? 0 : MK_CONTROL);
        }
    }
    if (clicks.empty()) {
        SetFocus(list);
    }
    for (const auto& [index, keys] : clicks) {
        steps_.push_back([this, list, index, keys] {
            ClickItem(list, index, keys);
            return true;
        });
    }
}

// The menu's items are walked with Down until the command's item is highlighted, then
// chosen with Enter, as from the keyboard.
void WindowAutomation::Runner::Menu(HWND top, int command) {
    if (ClassNameOf(top) != L"#32768") {
        Error("no menu is open");
        return;
    }
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(top, 0x01E1 /* MN_GETHMENU */, 0, 0));
    int position = -1;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (GetMenuItemID(menu, i) == static_cast<UINT>(command)) {
            position = i;
        }
    }
    if (position < 0) {
        Error("the menu has no such command");
        return;
    }
    auto tries = std::make_shared<int>(count + 1);
    steps_.push_back([top, menu, position, tries] {
        InputEvent key;
        key.kind = InputEvent::Kind::Key;
        const bool there = (GetMenuState(menu, position, MF_BYPOSITION) & MF_HILITE) != 0;
        key.key = there || --*tries <= 0 ? Key::Enter : Key::Down;
        PostKey(KeyTarget(top), key);
        return key.key == Key::Enter;
    });
}

// As with Escape; a window that Escape does not close (a message box without Cancel) is
// ended as cancelled.
void WindowAutomation::Runner::Cancel(HWND top) {
    InputEvent escape;
    escape.kind = InputEvent::Kind::Key;
    escape.key = Key::Escape;
    PostKey(KeyTarget(top), escape);
    stepWindow_ = top;
    steps_.push_back([top] {
        if (!IsWindow(top) || !IsWindowVisible(top)) {
            return true;
        }
        const std::wstring name = ClassNameOf(top);
        if (name == L"#32768") {
            EndMenu();
        } else if (name == L"#32770") {
            EndDialog(top, IDCANCEL);
        } else {
            PostMessageW(top, WM_CLOSE, 0, 0);
        }
        return true;
    });
}

namespace {

// Reported instead of sounded, as a display without a screen does.
BOOL WINAPI ReportedMessageBeep(UINT type) {
    if (auto* runner = WindowAutomation::Runner::Current()) {
        runner->WriteLine("{\"event\":\"beep\",\"type\":" + std::to_string(type) + "}");
    }
    return TRUE;
}

} // namespace

WindowAutomation::WindowAutomation(std::istream& input, std::ostream& output)
    : runner_(std::make_unique<Runner>(input, output)) {}

WindowAutomation::~WindowAutomation() = default;

bool WindowAutomation::InputEnded() const {
    return runner_->InputEnded();
}

bool WindowAutomation::ReportBeepsOf(HMODULE module) {
    return RedirectImport(
        module, "user32.dll", "MessageBeep",
        reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&ReportedMessageBeep)));
}

} // namespace platform::ui
