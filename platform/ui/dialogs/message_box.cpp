/*
 * Builds a message box as an in-memory dialog template and runs it modally. MessageBoxW has Layout
 * fill a Box with the buttons, texts, items and template, then hands the Box's address to the
 * dialog as its parameter. MessageBoxProc keeps that address in the window's user data and ends
 * the dialog with the id of a button the box has. The template points into the Box, so the Box has
 * to stay in place and unchanged until the dialog returns.
 */
#include "dialogs/dialog_units.h"
#include "platform/painter.h"
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "wrapping/wrap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ButtonSpec {
    int id;
    const wchar_t* text;
};

// Button order here is the order on screen and the one the default index counts in. An unlisted
// type gets OK alone, so the list is never empty, which Layout needs to pick a default button.
std::vector<ButtonSpec> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, L"&Abort"}, {IDRETRY, L"&Retry"}, {IDIGNORE, L"&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}};
    case MB_YESNO:
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, L"&Retry"}, {IDCANCEL, L"Cancel"}};
    default:
        return {{IDOK, L"OK"}};
    }
}

const wchar_t* IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return L"(X)";
    case MB_ICONQUESTION:
        return L"(?)";
    case MB_ICONEXCLAMATION:
        return L"(!)";
    case MB_ICONASTERISK:
        return L"(i)";
    default:
        return nullptr;
    }
}

constexpr int kIconId = 20;
constexpr int kButtonColumns = 10;
constexpr int kMaxTextColumns = 56;

// Don't copy a Box after Layout: the copy's template and items would still point at the first
// one's vectors and strings.
struct Box {
    std::vector<ButtonSpec> buttons;
    int defaultIndex = 0;
    std::vector<std::wstring> texts; // keeps the items' texts alive
    std::vector<platform::res::DialogItem> items;
    platform::res::DialogTemplate tmpl{};

    bool Has(int id) const {
        return std::any_of(buttons.begin(), buttons.end(),
                           [id](const ButtonSpec& b) { return b.id == id; });
    }
};

// Measures in character cells and converts to dialog units on output: 4 units to a column, 8 to a
// row.
void Layout(Box& box, const wchar_t* text, const wchar_t* caption, UINT type) {
    if (caption == nullptr) {
        caption = L"Error"; // the platform's caption for a box without one
    }
    box.buttons = ButtonsOf(type);
    // The default-button bits count from 0 in steps of 0x100. MB_DEFBUTTON3 (0x200) in a Yes/No
    // box gives min(2, 1) = 1, the No button, so the index stays within the list.
    box.defaultIndex = std::min<int>(static_cast<int>((type & MB_DEFMASK) >> 8),
                                     static_cast<int>(box.buttons.size()) - 1);
    const wchar_t* icon = IconOf(type);
    // The icon takes columns 2 to 4 (x 8, width 12 units), so the text starts at column 6 after a
    // gap.
    const int textLeft = icon ? 6 : 2;
    // Wrapping serves only to measure; the item below gets the unwrapped text.
    const auto lines = platform::ui::WrapText(text ? text : L"", kMaxTextColumns);
    int textWidth = 0;
    for (const auto& line : lines) {
        textWidth = std::max(textWidth, platform::ui::TextWidth(line));
    }
    // Each button takes its columns plus a gap of 2, less the gap after the last: three buttons
    // need 3 * 12 - 2 = 34.
    const int buttonsWidth = static_cast<int>(box.buttons.size()) * (kButtonColumns + 2) - 2;
    const int captionWidth = platform::ui::TextWidth(caption) + 8;
    const int width = std::max({textLeft + textWidth + 2, buttonsWidth + 4, captionWidth, 20});
    const int textRows = std::max<int>(1, static_cast<int>(lines.size()));
    // One row of text gives height 5: text on row 1, buttons on row 3 (height - 2), with rows 0, 2
    // and 4 empty.
    const int height = textRows + 4;
    // Reserved up front because the items hold c_str() pointers. If a later emplace_back
    // reallocated the vector, short strings stored inside their objects would move and leave those
    // pointers dangling.
    box.texts.reserve(box.buttons.size() + 2);
    box.texts.emplace_back(text ? text : L"");
    // SS_NOPREFIX keeps an "&" in the message as a plain character instead of a mnemonic mark.
    box.items.push_back({L"Static", box.texts.back().c_str(), 0xFFFF,
                         static_cast<short>(textLeft * 4), 8, static_cast<short>(textWidth * 4),
                         static_cast<short>(textRows * 8), WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0});
    if (icon != nullptr) {
        box.items.push_back({L"Static", icon, kIconId, 8, 8, 12, 8, WS_VISIBLE | SS_LEFT, 0});
    }
    int x = (width - buttonsWidth) / 2;
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        // The buttons are one group: the arrows go round them and pass nothing else.
        const DWORD style =
            WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
            (static_cast<int>(i) == box.defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        box.items.push_back({L"Button", box.buttons[i].text, static_cast<WORD>(box.buttons[i].id),
                             static_cast<short>(x * 4), static_cast<short>((height - 2) * 8),
                             kButtonColumns * 4, 8, style, 0});
        x += kButtonColumns + 2;
    }
    box.texts.emplace_back(caption);
    // Taken last, once items and texts have stopped growing, since the template stores raw
    // pointers into both.
    box.tmpl = platform::res::DialogTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             0,
                                             0,
                                             0,
                                             static_cast<short>(width * 4),
                                             static_cast<short>(height * 8),
                                             box.texts.back().c_str(),
                                             box.items.data(),
                                             static_cast<UINT>(box.items.size())};
}

INT_PTR CALLBACK MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        const Box* box = reinterpret_cast<const Box*>(lParam);
        // The focus goes to the default button, and FALSE tells the dialog code to leave it there
        // rather than choose a control itself.
        SetFocus(GetDlgItem(dialog, box->buttons[static_cast<std::size_t>(box->defaultIndex)].id));
        return FALSE;
    }
    // Null until WM_INITDIALOG has stored the Box; messages that come earlier are left to the
    // default handling.
    const Box* box = reinterpret_cast<const Box*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (message != WM_COMMAND || box == nullptr) {
        return FALSE;
    }
    const int id = LOWORD(wParam);
    if (id == IDCANCEL && !box->Has(IDCANCEL)) {
        // Escape and the close box answer OK in a box with OK alone, and nothing otherwise.
        if (box->buttons.size() == 1 && box->buttons[0].id == IDOK) {
            EndDialog(dialog, IDOK);
        }
        return TRUE;
    }
    // Only ids of real buttons end the dialog; a command from another item is swallowed.
    if (box->Has(id)) {
        EndDialog(dialog, id);
    }
    return TRUE;
}

} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    Box box;
    Layout(box, text, caption, type);
    if (owner == nullptr) {
        owner = GetActiveWindow();
    }
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, &box.tmpl, owner, &MessageBoxProc,
                                                   reinterpret_cast<LPARAM>(&box));
    // The result is accepted only if it names one of the buttons, so a 0 or -1 from a dialog that
    // failed falls through to the fallback.
    if (result > 0 && box.Has(static_cast<int>(result))) {
        return static_cast<int>(result);
    }
    // Ended without an answer (the input ended): the box's way of saying no.
    return box.Has(IDCANCEL) ? IDCANCEL : (box.Has(IDNO) ? IDNO : IDOK);
}

BOOL MessageBeep(UINT type) {
    platform::ui::CurrentDisplay().Beep(type);
    return TRUE;
}
