#include "desktop.h"

#include <algorithm>

#include "win/dialogs.h"
#include "win/messages.h"
#include "win/window.h"

#ifndef _WIN32
#include "core/input_state.h"
#include "scripted_display.h"
#include "system/key_translation.h"
#endif

namespace conformance {
namespace {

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
    void Align() {
        if (words_.size() % 2 != 0) {
            Word(0);
        }
    }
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

HWND KeyTarget(HWND dialog) {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : dialog;
}
#else
platform::ui::InputEvent EventOf(UINT virtualKey, unsigned modifiers) {
    std::uint8_t mods = 0;
    mods |= (modifiers & kShift) != 0 ? platform::ui::kModShift : 0;
    mods |= (modifiers & kCtrl) != 0 ? platform::ui::kModCtrl : 0;
    mods |= (modifiers & kAlt) != 0 ? platform::ui::kModAlt : 0;
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    if (letter || (virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE) {
        const bool small = letter && (modifiers & kShift) == 0;
        return uitest::CharEvent(small ? virtualKey - 'A' + 'a' : virtualKey, mods);
    }
    using platform::ui::Key;
    for (auto k = static_cast<std::uint16_t>(Key::Enter);
         k <= static_cast<std::uint16_t>(Key::Menu); ++k) {
        const platform::ui::InputEvent event = uitest::KeyEvent(static_cast<Key>(k), mods);
        if (platform::ui::VirtualKeyOf(event) == virtualKey) {
            return event;
        }
    }
    return uitest::KeyEvent(Key::None, mods);
}
#endif

} // namespace

#ifdef _WIN32
struct Desktop::Display {};
#else
struct Desktop::Display {
    uitest::ScriptedDisplay display;
};
#endif

Desktop::Desktop() : display_(std::make_unique<Display>()) {}
Desktop::~Desktop() = default;

void Desktop::PressKey(HWND target, UINT virtualKey, bool shift, bool ctrl) {
#ifdef _WIN32
    // The thread's key state is what GetKeyState reads.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(keys, keys + 256, held);
    held[VK_SHIFT] = shift ? 0x80 : 0;
    held[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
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
    SetKeyboardState(held);
    // F10 and keys typed with Alt are system keys.
    const bool system = (modifiers & kAlt) != 0 || virtualKey == VK_F10;
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    const LPARAM down =
        static_cast<LPARAM>(1 | (scan << 16) | ((modifiers & kAlt) != 0 ? 1u << 29 : 0));
    PostMessageW(KeyTarget(dialog), system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, down);
    Pump(dialog);
    held[virtualKey] = 0;
    SetKeyboardState(held);
    const LPARAM up = static_cast<LPARAM>(static_cast<DWORD>(down) | 3u << 30);
    PostMessageW(KeyTarget(dialog), system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, up);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, EndMenuMode);
    Pump(dialog);
    KillTimer(nullptr, timer);
    SetKeyboardState(saved);
#else
    (void)dialog;
    platform::ui::DispatchInput(EventOf(virtualKey, modifiers));
    platform::ui::ProcessPostedMessages();
#endif
}

void Desktop::Click(HWND dialog, HWND window) {
#ifdef _WIN32
    RECT client{};
    GetClientRect(window, &client);
    const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Pump(dialog);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    Pump(dialog);
#else
    (void)dialog;
    for (const uitest::Step& step : uitest::ClickOn(window)) {
        platform::ui::DispatchInput(std::get<platform::ui::InputEvent>(step));
    }
    platform::ui::ProcessPostedMessages();
#endif
}

} // namespace conformance
