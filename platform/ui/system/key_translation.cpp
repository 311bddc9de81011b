/*
 * Turns one terminal key event into the messages a window expects, first the key-down and then the
 * characters. VirtualKeyOf and CharactersOf work out the two halves separately, as a key may have
 * one without the other. The senders are separate too, so that the input router can let the dialog
 * manager act between them.
 */
#include "system/key_translation.h"

#include "platform/utf16.h"
#include "win/messages.h"
#include "win/window.h"

#include <string>

namespace platform::ui {
namespace {

struct KeyCode {
    Key key;
    UINT vk;
    wchar_t ch; // the character the key types, 0 for none
};

// Character keys and F1 to F12 are absent, as their codes are computed in VirtualKeyOf.
constexpr KeyCode kKeys[] = {
    {Key::Enter, VK_RETURN, L'\r'},
    {Key::Escape, VK_ESCAPE, 0x1B},
    {Key::Tab, VK_TAB, L'\t'},
    {Key::Backspace, VK_BACK, 0x08},
    {Key::Delete, VK_DELETE, 0},
    {Key::Insert, VK_INSERT, 0},
    {Key::Home, VK_HOME, 0},
    {Key::End, VK_END, 0},
    {Key::PageUp, VK_PRIOR, 0},
    {Key::PageDown, VK_NEXT, 0},
    {Key::Up, VK_UP, 0},
    {Key::Down, VK_DOWN, 0},
    {Key::Left, VK_LEFT, 0},
    {Key::Right, VK_RIGHT, 0},
    {Key::Menu, VK_APPS, 0},
};

const KeyCode* Find(Key key) {
    for (const KeyCode& code : kKeys) {
        if (code.key == key) {
            return &code;
        }
    }
    return nullptr;
}

std::wstring CharactersOf(const InputEvent& event) {
    std::wstring chars;
    // Ctrl and Alt together type nothing; a key with a virtual code still sends its key-down.
    if ((event.modifiers & (kModAlt | kModCtrl)) == (kModAlt | kModCtrl)) {
        return chars;
    }
    if (event.key == Key::Character) {
        char32_t ch = event.ch;
        if ((event.modifiers & kModCtrl) != 0 && ch != U' ') {
            // Ctrl with a letter types its control code: both 'c' (0x63) and 'C' (0x43) give 0x03.
            // Space is left out above, as the mask would make it 0.
            ch &= 0x1F;
        }
        // A character above U+FFFF becomes two UTF-16 units, each sent as its own message.
        AppendCharacter(chars, ch);
    } else if (const KeyCode* code = Find(event.key); code != nullptr && code->ch != 0) {
        chars += code->ch;
    }
    return chars;
}

bool SystemKey(const InputEvent& event) {
    // F10 counts as a system key even without Alt. SendCharacters tests Alt alone, which makes no
    // difference for F10 as it types nothing.
    return (event.modifiers & kModAlt) != 0 || event.key == Key::F10;
}

} // namespace

UINT VirtualKeyOf(const InputEvent& event) {
    if (event.key == Key::Character) {
        // Letters' and digits' keys are their capitals; other characters' keys depend on
        // the keyboard's layout.
        const char32_t ch = event.ch;
        if (ch == U' ' || (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z')) {
            return static_cast<UINT>(ch);
        }
        // 'q' is 0x71 and gives 0x51, the code of 'Q'. Shift is not looked at.
        return ch >= U'a' && ch <= U'z' ? static_cast<UINT>(ch - U'a' + U'A') : 0;
    }
    if (event.key >= Key::F1 && event.key <= Key::F12) {
        // Relies on Key::F1 to Key::F12 being consecutive, as the virtual keys are: F5 gives VK_F1
        // + 4.
        return VK_F1 + static_cast<UINT>(event.key) - static_cast<UINT>(Key::F1);
    }
    const KeyCode* code = Find(event.key);
    return code ? code->vk : 0;
}

namespace {

// A repeat count of one, and the context bit when Alt is held.
LPARAM KeyData(const InputEvent& event) {
    return (event.modifiers & kModAlt) != 0 ? 1 | (1L << 29) : 1;
}

} // namespace

void SendKeyDown(HWND target, const InputEvent& event) {
    // A character such as '?' has no virtual key and sends no key-down; its character message
    // still follows from SendCharacters.
    if (const UINT vk = VirtualKeyOf(event); vk != 0) {
        SendMessageW(target, SystemKey(event) ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, KeyData(event));
    }
}

void SendCharacters(HWND target, const InputEvent& event) {
    const UINT message = (event.modifiers & kModAlt) != 0 ? WM_SYSCHAR : WM_CHAR;
    for (wchar_t unit : CharactersOf(event)) {
        // The target may be destroyed by the key-down or by the unit just sent.
        if (!IsWindow(target)) {
            return;
        }
        SendMessageW(target, message, static_cast<WPARAM>(unit), KeyData(event));
    }
}

void SendKeyMessages(HWND target, const InputEvent& event) {
    SendKeyDown(target, event);
    SendCharacters(target, event);
}

} // namespace platform::ui
