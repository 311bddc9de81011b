/*
 * Drives windows and dialogs with synthetic input, through the real desktop on Windows and through
 * a scripted display elsewhere. Steps for a modal window are queued by Script before the window
 * opens. On Windows a thread timer then plays one step a tick inside the modal loop, while the
 * other build hands the whole script to its display. Modeless dialogs take the direct route:
 * MakeDialog builds a template in memory, and Type, Press and Release give one input and handle
 * its messages before they return. The Windows step queue, timer and idle count belong to the
 * file, not to a Desktop object, so a new script replaces the last one whichever object gave it.
 */
#include "desktop.h"

#include <algorithm>
#include <deque>

#include "win/dialogs.h"
#include "win/menus.h"
#include "win/messages.h"
#include "win/window.h"

#ifndef _WIN32
#include "core/input_state.h"
#include "core/modal_loop.h"
#include "scripted_display.h"
#endif

namespace conformance {
namespace {

// Holds no DS_SETFONT, so the template that MakeDialog writes has no font fields after its title.
// Adding that style would mean writing them too.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
constexpr short kDialogWidth = 200;
constexpr short kDialogHeight = 120;

#ifdef _WIN32
// The template as the platform's resource compiler lays it out: words, each item on a
// double-word boundary, strings in place of class and text.
class TemplateWriter {
public:
    void Word(WORD value) { words_.push_back(value); }
    void DoubleWord(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void String(const wchar_t* text) {
        for (; *text != L'\0'; ++text) {
            Word(static_cast<WORD>(*text));
        }
        Word(0);
    }
    // Counts in words from the start of the buffer: an odd count gets one zero word, an even count
    // stays as it is.
    void Align() {
        if (words_.size() % 2 != 0) {
            Word(0);
        }
    }
    // Points into the vector's own storage, so it holds only until the next write or the end of
    // the writer.
    const DLGTEMPLATE* Template() const {
        return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
    }

private:
    std::vector<WORD> words_;
};

// Handles what the loop has until it is empty, the dialog manager first, as an
// application's loop does for a modeless dialog.
void Pump(HWND dialog) {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // TRUE means that the dialog manager has already handled the message; dispatching it as
        // well would handle it twice.
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

// F10 (Shift+F10 too) begins the menu mode when it is released, which then waits for the
// user: a timer that its loop dispatches ends it.
void CALLBACK EndMenuMode(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

// Without a focus window the dialog itself gets the key. Type asks anew for the release, because
// the press may have moved the focus.
HWND KeyTarget(HWND dialog) {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : dialog;
}
#endif

} // namespace

#ifdef _WIN32
struct Desktop::Display {};

namespace {

// The steps for the modal window, given by a thread timer: its messages come in every modal
// loop (dialogs', message boxes', menus') once the input before them has been handled.
std::deque<Step>& Pending() {
    static std::deque<Step> steps;
    return steps;
}
// The id that SetTimer gave, or 0 while no timer runs; Script starts one only at 0, so there is at
// most one.
UINT_PTR timer = 0;
// Ticks in a row that found a modal window but no step left. A new script and each step that runs
// set it back to 0.
int idleTicks = 0;

constexpr int kTickMs = 20;
// With 20 ms ticks, a window left without steps is ended after about 2 seconds. The count is not
// reset then, so another modal window still up behind it goes at the next tick.
constexpr int kIdleTicksBeforeEnd = 100;

// Both members can be set at once, when a menu is open over a dialog; Tick then ends the menu
// first.
struct ModalSearch {
    HWND dialog = nullptr;
    bool menu = false;
};

// Returns TRUE on every path, so that the enumeration goes on through all the thread's windows and
// finds a menu and a dialog in one pass. #32768 is the system's class for menus, #32770 its class
// for dialogs and message boxes.
BOOL CALLBACK FindModal(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ModalSearch*>(param);
    wchar_t name[16] = {};
    if (!IsWindowVisible(window) || GetClassNameW(window, name, 16) == 0) {
        return TRUE;
    }
    if (std::wstring(name) == L"#32768") {
        search->menu = true;
    } else if (std::wstring(name) == L"#32770" && IsWindowEnabled(window)) {
        search->dialog = window; // the innermost: the only one still enabled
    }
    return TRUE;
}

ModalSearch ModalWindow() {
    ModalSearch search;
    EnumThreadWindows(GetCurrentThreadId(), &FindModal, reinterpret_cast<LPARAM>(&search));
    return search;
}

// These keys share their scan codes with the numeric keypad, apart from the menu key; the extended
// flag tells them apart.
bool ExtendedKey(UINT vk) {
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_APPS:
        return true;
    default:
        return false;
    }
}

void AddKey(std::vector<INPUT>& inputs, UINT vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (ExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    inputs.push_back(input);
}

// The key down and up inside its modifiers' down and up, as real input.
void SendKey(UINT vk, unsigned modifiers) {
    // The order matches the bits of Modifier: index 0 is kShift (1), 1 is kCtrl (2), 2 is kAlt
    // (4). Modifiers of 5 give Shift down, Alt down, the key down and up, Alt up, Shift up: six
    // inputs.
    const UINT held[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    std::vector<INPUT> inputs;
    for (int i = 0; i < 3; ++i) {
        if ((modifiers & (1 << i)) != 0) {
            AddKey(inputs, held[i], false);
        }
    }
    AddKey(inputs, vk, false);
    AddKey(inputs, vk, true);
    for (int i = 2; i >= 0; --i) {
        if ((modifiers & (1 << i)) != 0) {
            AddKey(inputs, held[i], true);
        }
    }
    // One call for the whole sequence, so that no other input can come between a modifier and its
    // key.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Each press at the point, given in the absolute units of real input (0 to 65535 across the
// primary screen).
void SendClick(POINT at, bool twice) {
    // Divides by the last pixel, not the width: on a screen 1920 wide, x 0 gives 0 and x 1919
    // gives 65535.
    const LONG x = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    const LONG y = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    std::vector<INPUT> inputs;
    for (int n = 0; n < (twice ? 2 : 1); ++n) {
        for (const DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dx = x;
            input.mi.dy = y;
            // Every event carries the move as well, so the button acts at the point wherever the
            // pointer was before.
            input.mi.dwFlags = flag | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void RunStep(const Step& step) {
    if (const auto* press = std::get_if<KeyStep>(&step)) {
        SendKey(press->virtualKey, press->modifiers);
    } else if (const auto* type = std::get_if<CharStep>(&step)) {
        // The low byte is the virtual key, the high byte the shift state, of which only the Shift
        // bit is used. On a US layout 'A' gives 0x0141: key 0x41 with Shift.
        const SHORT scan = VkKeyScanW(type->ch);
        const unsigned shift = (HIBYTE(scan) & 1) != 0 ? kShift : kNoModifier;
        SendKey(LOBYTE(scan), type->modifiers | shift);
    } else if (const auto* click = std::get_if<ClickStep>(&step)) {
        SendClick(click->at(), click->twice);
    } else {
        std::get<std::function<void()>>(step)();
    }
}

// Without a modal window no step is taken: steps that remain wait for the next window and keep the
// timer running. It stops itself only when there is neither a window nor a step.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    const ModalSearch modal = ModalWindow();
    if (modal.dialog == nullptr && !modal.menu) {
        if (Pending().empty()) {
            KillTimer(nullptr, timer);
            timer = 0;
        }
        return;
    }
    if (!Pending().empty()) {
        // One step a tick: the input it gave is handled before the next tick comes.
        const Step step = std::move(Pending().front());
        // Taken off the queue before it runs, because a function step may open a modal window of
        // its own, whose loop calls Tick again, or may give a new script.
        Pending().pop_front();
        RunStep(step);
        idleTicks = 0;
        return;
    }
    if (++idleTicks < kIdleTicksBeforeEnd) {
        return;
    }
    // Out of steps and still up: ended without an answer, so that the test fails, not hangs.
    if (modal.menu) {
        EndMenu();
    } else {
        EndDialog(modal.dialog, 0);
    }
}

} // namespace

void Desktop::Script(std::vector<Step> steps) {
    Pending().clear();
    for (Step& step : steps) {
        Pending().push_back(std::move(step));
    }
    idleTicks = 0;
    if (timer == 0) {
        timer = SetTimer(nullptr, 0, kTickMs, &Tick);
    }
}

#else
// The display lives as long as its Desktop; the click steps queued in Script hold a reference to
// it.
struct Desktop::Display {
    uitest::ScriptedDisplay display;
};

namespace {

using platform::ui::Key;

Key KeyOf(UINT vk) {
    switch (vk) {
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_TAB:
        return Key::Tab;
    case VK_BACK:
        return Key::Backspace;
    case VK_DELETE:
        return Key::Delete;
    case VK_INSERT:
        return Key::Insert;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_APPS:
        return Key::Menu;
    default:
        if (vk >= VK_F1 && vk <= VK_F12) {
            // Relies on F1 to F12 being consecutive in Key as they are in the virtual keys: VK_F10
            // is VK_F1 + 9 and becomes Key::F1 + 9.
            return static_cast<Key>(static_cast<UINT>(Key::F1) + vk - VK_F1);
        }
        return Key::None;
    }
}

std::uint8_t ModifiersOf(unsigned modifiers) {
    return static_cast<std::uint8_t>(((modifiers & kShift) ? platform::ui::kModShift : 0) |
                                     ((modifiers & kCtrl) ? platform::ui::kModCtrl : 0) |
                                     ((modifiers & kAlt) ? platform::ui::kModAlt : 0));
}

} // namespace

namespace {

// Letters, digits and the space become character events, the rest key events. 'A' without Shift
// gives 'A' - 'A' + 'a', which is 'a'; with Shift it stays 'A'. A digit keeps its character
// whatever is held.
platform::ui::InputEvent EventOf(UINT virtualKey, unsigned modifiers) {
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    if (letter || (virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE) {
        const bool small = letter && (modifiers & kShift) == 0;
        return uitest::CharEvent(small ? virtualKey - 'A' + 'a' : virtualKey,
                                 ModifiersOf(modifiers));
    }
    return uitest::KeyEvent(KeyOf(virtualKey), ModifiersOf(modifiers));
}

} // namespace

void Desktop::Script(std::vector<Step> steps) {
    using platform::ui::MouseAction;
    display_->display.Clear();
    platform::ui::ResetEndOfInput();
    for (Step& step : steps) {
        if (const auto* press = std::get_if<KeyStep>(&step)) {
            const std::uint8_t modifiers = ModifiersOf(press->modifiers);
            // The space goes in as a character, since KeyOf has no key for it and would give
            // Key::None.
            display_->display.Add(press->virtualKey == VK_SPACE
                                      ? uitest::CharEvent(U' ', modifiers)
                                      : uitest::KeyEvent(KeyOf(press->virtualKey), modifiers));
        } else if (const auto* type = std::get_if<CharStep>(&step)) {
            display_->display.Add(uitest::CharEvent(type->ch, ModifiersOf(type->modifiers)));
        } else if (auto* click = std::get_if<ClickStep>(&step)) {
            // The point is found when the step comes; the presses are the next input then.
            // A click's presses come at one moment, long after the last click's: two of them
            // are a double-click.
            uitest::ScriptedDisplay& display = display_->display;
            // The click is moved into the function because the steps are gone once Script returns,
            // long before the function runs.
            display.Add(std::function<void()>([&display, click = std::move(*click)] {
                // Static, so that all clicks of all scripts share one clock: the first comes at
                // 60000, the next at 120000. Both presses of a double-click carry the same time.
                static std::uint32_t moment = 0;
                moment += 60000;
                const POINT at = click.at();
                std::vector<uitest::Step> presses;
                for (int n = 0; n < (click.twice ? 2 : 1); ++n) {
                    for (const MouseAction action : {MouseAction::LeftDown, MouseAction::LeftUp}) {
                        platform::ui::InputEvent event = uitest::MouseEvent(action, at.x, at.y);
                        event.time = moment;
                        presses.emplace_back(event);
                    }
                }
                display.AddNext(std::move(presses));
            }));
        } else {
            display_->display.Add(std::move(std::get<std::function<void()>>(step)));
        }
    }
}
#endif

// The constructor and destructor are defined here, where Display is a complete type, as the
// unique_ptr to it requires.
Desktop::Desktop() : display_(std::make_unique<Display>()) {}
Desktop::~Desktop() = default;

void Desktop::PressKey(HWND target, UINT virtualKey, bool shift, bool ctrl) {
#ifdef _WIN32
    // The thread's key state is what GetKeyState reads.
    BYTE keys[256] = {};
    // The state is saved first and put back after the message; otherwise the held keys would still
    // seem down to whatever reads the key state next.
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(keys, keys + 256, held);
    held[VK_SHIFT] = shift ? 0x80 : 0;
    held[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
    // Sent straight to the window's procedure: neither the message loop nor the dialog manager
    // sees it, and no character or release follows.
    SendMessageW(target, WM_KEYDOWN, virtualKey, 1);
    SetKeyboardState(keys);
#else
    // The stand-in's key state is the modifiers of the input being handled.
    const std::uint8_t modifiers = static_cast<std::uint8_t>((shift ? platform::ui::kModShift : 0) |
                                                             (ctrl ? platform::ui::kModCtrl : 0));
    platform::ui::ModifierScope scope(modifiers);
    SendMessageW(target, WM_KEYDOWN, virtualKey, 1);
#endif
}

HWND Desktop::MakeDialog(const std::vector<DialogControl>& controls, DialogProcedure proc) {
#ifdef _WIN32
    TemplateWriter writer;
    // The order of the writes is the layout itself: style, extended style, item count, position
    // and size, menu, class, title. A field moved or left out shifts everything after it.
    writer.DoubleWord(kDialogStyle);
    writer.DoubleWord(0);
    writer.Word(static_cast<WORD>(controls.size()));
    for (short value : {short{0}, short{0}, kDialogWidth, kDialogHeight}) {
        writer.Word(static_cast<WORD>(value));
    }
    writer.Word(0); // no menu
    writer.Word(0); // the dialog class
    writer.String(L"Conformance");
    for (const DialogControl& control : controls) {
        // The header is 11 words and the title 12 with its terminator, 23 in all, so the first
        // item needs one word of padding and starts at word 24.
        writer.Align();
        writer.DoubleWord(control.style | WS_CHILD | WS_VISIBLE);
        writer.DoubleWord(0);
        for (short value : {control.x, control.y, control.cx, control.cy}) {
            writer.Word(static_cast<WORD>(value));
        }
        writer.Word(static_cast<WORD>(control.id));
        writer.String(control.className);
        writer.String(control.text);
        writer.Word(0); // no creation data
    }
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), writer.Template(), nullptr, proc,
                                      0);
#else
    std::vector<platform::res::DialogItem> items;
    for (const DialogControl& control : controls) {
        items.push_back(platform::res::DialogItem{
            control.className, control.text, static_cast<WORD>(control.id), control.x, control.y,
            control.cx, control.cy, static_cast<DWORD>(control.style | WS_CHILD | WS_VISIBLE), 0});
    }
    // Points into the items' vector, which therefore must be complete before this and outlive the
    // call that creates the dialog.
    const platform::res::DialogTemplate tmpl{kDialogStyle,
                                             0,
                                             0,
                                             0,
                                             kDialogWidth,
                                             kDialogHeight,
                                             L"Conformance",
                                             items.data(),
                                             static_cast<UINT>(items.size())};
    return CreateDialogIndirectParamW(nullptr, &tmpl, nullptr, proc, 0);
#endif
}

void Desktop::Type(HWND dialog, UINT virtualKey, unsigned modifiers) {
#ifdef _WIN32
    BYTE saved[256] = {};
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(saved, saved + 256, held);
    held[VK_SHIFT] = (modifiers & kShift) != 0 ? 0x80 : 0;
    held[VK_CONTROL] = (modifiers & kCtrl) != 0 ? 0x80 : 0;
    held[VK_MENU] = (modifiers & kAlt) != 0 ? 0x80 : 0;
    held[virtualKey] = 0x80;
    // Set before the messages are pumped, since TranslateMessage picks the character by this
    // state: 'A' with Shift down gives a capital.
    SetKeyboardState(held);
    // F10 and keys typed with Alt are system keys.
    const bool system = (modifiers & kAlt) != 0 || virtualKey == VK_F10;
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // Bit 0 is a repeat count of 1, the scan code starts at bit 16, and bit 29 says that Alt is
    // down. 'A' with scan code 0x1E gives 0x001E0001, or 0x201E0001 with Alt.
    const LPARAM down =
        static_cast<LPARAM>(1 | (scan << 16) | ((modifiers & kAlt) != 0 ? 1u << 29 : 0));
    PostMessageW(KeyTarget(dialog), system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, down);
    Pump(dialog);
    // Only the key itself goes up here; the modifiers stay held until the release has been
    // handled, as when a user types.
    held[virtualKey] = 0;
    SetKeyboardState(held);
    // Bits 30 and 31 mark a key that was down and is now released: 0x001E0001 becomes 0xC01E0001.
    const LPARAM up = static_cast<LPARAM>(static_cast<DWORD>(down) | 3u << 30);
    PostMessageW(KeyTarget(dialog), system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, up);
    // Has to run before the pump: if the release begins the menu mode, the pump does not return
    // until this timer ends it. It is a local timer, apart from the one that Tick uses.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, EndMenuMode);
    Pump(dialog);
    KillTimer(nullptr, timer);
    SetKeyboardState(saved);
#else
    (void)dialog;
    platform::ui::DispatchInput(EventOf(virtualKey, modifiers));
    // Handles what the input posted too, so that a caller can check the results as soon as Type
    // returns.
    platform::ui::ProcessPostedMessages();
#endif
}

void Desktop::Click(HWND dialog, HWND window) {
    Press(dialog, window);
    Release(dialog, window);
}

#ifdef _WIN32
namespace {
// The message takes client coordinates, and a client rectangle starts at 0, 0, so half its right
// and bottom is the middle: 80 by 20 gives 40, 10.
void PostButton(HWND dialog, HWND window, UINT message, WPARAM keys) {
    RECT client{};
    GetClientRect(window, &client);
    PostMessageW(window, message, keys, MAKELPARAM(client.right / 2, client.bottom / 2));
    Pump(dialog);
}
} // namespace

void Desktop::Press(HWND dialog, HWND window) {
    PostButton(dialog, window, WM_LBUTTONDOWN, MK_LBUTTON);
}

void Desktop::Release(HWND dialog, HWND window) {
    // The keys are those down after the event, so the release names no button while the press
    // names the left one.
    PostButton(dialog, window, WM_LBUTTONUP, 0);
}
#else
namespace {
// One half of the click that the stand-in's display gives at the middle of `window`.
void DispatchHalf(HWND window, std::size_t half) {
    // Index 0 is the press and 1 the release. The click is made anew for each half, so the release
    // goes by where the window is by then.
    const std::vector<uitest::Step> click = uitest::ClickOn(window);
    platform::ui::DispatchInput(std::get<platform::ui::InputEvent>(click.at(half)));
    platform::ui::ProcessPostedMessages();
}
} // namespace

void Desktop::Press(HWND, HWND window) {
    DispatchHalf(window, 0);
}

void Desktop::Release(HWND, HWND window) {
    DispatchHalf(window, 1);
}
#endif

} // namespace conformance
