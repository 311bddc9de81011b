#include "posted_input.h"

#include "platform/utf16.h"

#include <array>
#include <optional>

namespace platform::ui {
namespace {

struct KeyCode {
    Key key;
    UINT vk;
    bool extended;
};

constexpr KeyCode kKeys[] = {
    {Key::Enter, VK_RETURN, false}, {Key::Escape, VK_ESCAPE, false},
    {Key::Tab, VK_TAB, false},      {Key::Backspace, VK_BACK, false},
    {Key::Delete, VK_DELETE, true}, {Key::Insert, VK_INSERT, true},
    {Key::Home, VK_HOME, true},     {Key::End, VK_END, true},
    {Key::PageUp, VK_PRIOR, true},  {Key::PageDown, VK_NEXT, true},
    {Key::Up, VK_UP, true},         {Key::Down, VK_DOWN, true},
    {Key::Left, VK_LEFT, true},     {Key::Right, VK_RIGHT, true},
    {Key::Menu, VK_APPS, true},
};

constexpr UINT kKeyF1Message = 0x004D; // WM_KEYF1, which the SDK's headers leave out

// The key state before the last posted key, put back once that key was handled.
std::optional<std::array<BYTE, 256>> savedKeyState;

LPARAM MousePosition(HWND target, POINT screen) {
    ScreenToClient(target, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// The virtual key of a key event and whether it is an extended one; 0 for none.
std::pair<UINT, bool> VirtualKey(const InputEvent& key) {
    if (key.key >= Key::F1 && key.key <= Key::F12) {
        return {VK_F1 + static_cast<UINT>(key.key) - static_cast<UINT>(Key::F1), false};
    }
    for (const KeyCode& code : kKeys) {
        if (code.key == key.key) {
            return {code.vk, code.extended};
        }
    }
    if (key.key == Key::Character && key.ch <= 0xFFFF) {
        const SHORT scan = VkKeyScanW(static_cast<WCHAR>(key.ch));
        if (scan != -1) {
            return {static_cast<UINT>(LOBYTE(scan)), false};
        }
    }
    return {0, false};
}

void HoldKeys(const InputEvent& key, UINT vk) {
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    if (!savedKeyState) {
        savedKeyState = state;
    }
    const auto hold = [&state](UINT general, UINT left) {
        state[general] |= 0x80;
        state[left] |= 0x80;
    };
    if ((key.modifiers & kModShift) != 0) {
        hold(VK_SHIFT, VK_LSHIFT);
    }
    if ((key.modifiers & kModCtrl) != 0) {
        hold(VK_CONTROL, VK_LCONTROL);
    }
    if ((key.modifiers & kModAlt) != 0) {
        hold(VK_MENU, VK_LMENU);
    }
    state[vk] |= 0x80;
    SetKeyboardState(state.data());
}

// What the system's input handling sends before a button press reaches a child window (a
// posted press does not get it): WM_PARENTNOTIFY to each parent up the chain, as long as the
// window below has no WS_EX_NOPARENTNOTIFY.
void NotifyParents(HWND target, POINT screen, UINT press) {
    for (HWND window = target; (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 &&
                               (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY) == 0;) {
        const HWND parent = GetParent(window);
        if (parent == nullptr) {
            return;
        }
        SendMessageW(parent, WM_PARENTNOTIFY, MAKEWPARAM(press, 0), MousePosition(parent, screen));
        window = parent;
    }
}

} // namespace

POINT CentreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PostButton(HWND target, POINT screen, bool right, ButtonMove move, WPARAM keys) {
    SetCursorPos(screen.x, screen.y);
    const LPARAM at = MousePosition(target, screen);
    const WPARAM held = keys | (right ? MK_RBUTTON : MK_LBUTTON);
    if (move != ButtonMove::Up) {
        NotifyParents(target, screen, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
    }
    switch (move) {
    case ButtonMove::Down:
        PostMessageW(target, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, held, at);
        return;
    case ButtonMove::SecondDown: {
        const bool doubled = (GetClassLongW(target, GCL_STYLE) & CS_DBLCLKS) != 0;
        const UINT message = right ? (doubled ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                                   : (doubled ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
        PostMessageW(target, message, held, at);
        return;
    }
    case ButtonMove::Up:
        PostMessageW(target, right ? WM_RBUTTONUP : WM_LBUTTONUP, keys, at);
        return;
    }
}

void PostKey(HWND target, const InputEvent& key) {
    const auto [vk, extended] = VirtualKey(key);
    if (vk == 0) {
        PostCharacters(target, std::u32string(1, key.ch));
        return;
    }
    HoldKeys(key, vk);
    const bool alt = (key.modifiers & kModAlt) != 0;
    const LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16) |
                        (extended ? 1 << 24 : 0) | (alt ? 1 << 29 : 0);
    const LPARAM up = down | (1 << 30) | static_cast<LPARAM>(1u << 31);
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, down);
    // The system's input handling adds WM_KEYF1 to a real F1 press (DefWindowProc makes it
    // WM_HELP); a posted key does not get it.
    if (vk == VK_F1 && !alt) {
        PostMessageW(target, kKeyF1Message, 0, 0);
    }
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk, up);
}

void PostCharacters(HWND target, const std::u32string& text) {
    for (char32_t ch : text) {
        std::wstring units;
        AppendCharacter(units, ch);
        for (wchar_t unit : units) {
            PostMessageW(target, WM_CHAR, static_cast<WPARAM>(unit), 1);
        }
    }
}

void RestoreKeyState() {
    if (savedKeyState) {
        SetKeyboardState(savedKeyState->data());
        savedKeyState.reset();
    }
}

} // namespace platform::ui
