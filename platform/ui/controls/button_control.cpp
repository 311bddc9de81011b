/*
 * Implements the button window class on a screen of character cells: push buttons, check boxes,
 * radio buttons and group boxes share one window procedure and differ by the kind in their style.
 * A mouse release, the space bar and BM_CLICK all lead to Click, which changes the check state
 * where the kind is automatic and then notifies the parent. Painting chooses a routine by the same
 * kind and reads the same per-window ButtonState. RegisterButtonClass makes the class known and
 * supplies that state.
 */
#include "controls/command_notification.h"
#include "core/builtin_classes.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "platform/painter.h"
#include "screen/theme.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "wrapping/wrap.h"

using namespace platform::ui;

namespace {

// State of one button. pressed lasts from the mouse press until the release or the loss of focus;
// check holds one of the BST_ check values.
struct ButtonState : ClassStateOf<ButtonState> {
    bool pressed = false;
    int check = BST_UNCHECKED;
};

// The kind is a number in the low style bits, not a set of flags, so it has to be masked and
// compared as a whole.
DWORD KindOf(const WindowObject& w) {
    return w.style & BS_TYPEMASK;
}

bool IsCheckBox(const WindowObject& w) {
    const DWORD kind = KindOf(w);
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
           kind == BS_AUTO3STATE;
}

bool IsRadioButton(const WindowObject& w) {
    return KindOf(w) == BS_RADIOBUTTON || KindOf(w) == BS_AUTORADIOBUTTON;
}

bool IsPushButton(const WindowObject& w) {
    return KindOf(w) == BS_PUSHBUTTON || KindOf(w) == BS_DEFPUSHBUTTON;
}

// An automatic radio button checks itself and unchecks the others of its group.
void CheckInGroup(HWND button) {
    const HWND parent = GetParent(button);
    HWND other = button;
    // Starts at the button itself and follows the group until it comes round again. With A, B and
    // C in a group, a click on B checks B, then unchecks C and A. Members of another kind are
    // passed over without ending the walk.
    do {
        const WindowObject* w = FindWindowObject(other);
        if (w != nullptr && w->className == WC_BUTTONW && KindOf(*w) == BS_AUTORADIOBUTTON) {
            SendMessageW(other, BM_SETCHECK, other == button ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        other = GetNextDlgGroupItem(parent, other, FALSE);
    } while (other != nullptr && other != button);
}

void Click(HWND button) {
    WindowObject* w = FindWindowObject(button);
    auto* state = StateOf<ButtonState>(button);
    // The space bar and BM_CLICK come here too, so this test keeps a disabled button from reacting
    // to them.
    if (w == nullptr || state == nullptr || (w->style & WS_DISABLED) != 0) {
        return;
    }
    switch (KindOf(*w)) {
    case BS_AUTOCHECKBOX:
        // Whatever is not checked becomes checked, the indeterminate state included.
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        // Goes from unchecked (0) to checked (1) to indeterminate (2) and back: (2 + 1) % 3 is 0.
        state->check = (state->check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        CheckInGroup(button);
        break;
    // Kinds that are not automatic keep their check mark; the parent may set it when it gets the
    // notification.
    default:
        break;
    }
    // Comes last: the parent's handler then reads the new check state, and it may destroy the
    // button, so w and state must not be used afterwards.
    SendCommandNotification(button, BN_CLICKED);
}

void PaintPushButton(const WindowObject& w, Painter& painter, bool focused) {
    const int width = w.rect.right - w.rect.left;
    const int height = w.rect.bottom - w.rect.top;
    CellStyle style = KindOf(w) == BS_DEFPUSHBUTTON ? theme::kButtonDefault : theme::kButton;
    if (focused) {
        style = theme::kButtonFocused;
    }
    // Tested last so that the disabled look wins over both focus and default.
    if ((w.style & WS_DISABLED) != 0) {
        style = theme::kDisabled;
    }
    // The default frame is drawn as angle brackets around the caption.
    const bool framed = KindOf(w) == BS_DEFPUSHBUTTON;
    const int captionWidth = TextWidth(WithoutMnemonics(w.text)) + (framed ? 2 : 0);
    // The middle row, or the upper of the two middle ones: height 3 gives row 1, height 4 also row
    // 1.
    const int row = (height - 1) / 2;
    painter.Fill(RECT{0, row, width, row + 1}, style);
    painter.Put(0, row, U'[', style);
    painter.Put(width - 1, row, U']', style);
    // Column 0 and the last column belong to the square brackets. A default button of width 12
    // with the caption "OK" has a caption width of 4, so "<" is at 4, the text at 5 and ">" at 7.
    // A caption that is too long starts at 1 and is cut at end.
    int x = std::max(1, (width - captionWidth) / 2);
    const int end = width - 1;
    if (framed) {
        x += painter.Text(x, row, L"<", style, std::max(0, end - x));
    }
    x += painter.Label(x, row, w.text, style, std::max(0, end - x));
    if (framed) {
        painter.Text(x, row, L">", style, std::max(0, end - x));
    }
}

void PaintCheckBox(const WindowObject& w, const ButtonState& state, Painter& painter,
                   bool focused) {
    CellStyle style = (w.style & WS_DISABLED) != 0 ? theme::kDisabled : theme::kText;
    const wchar_t* box = IsRadioButton(w) ? (state.check == BST_CHECKED ? L"(*) " : L"( ) ")
                         : state.check == BST_CHECKED       ? L"[x] "
                         : state.check == BST_INDETERMINATE ? L"[-] "
                                                            : L"[ ] ";
    painter.Text(0, 0, box, style);
    // The box is already drawn by now, so the focus shows on the label only.
    if (focused) {
        style = theme::kButtonFocused;
    }
    // Each box string is four columns wide, which puts the label at column 4.
    painter.Label(4, 0, w.text, style);
}

void PaintGroupBox(const WindowObject& w, Painter& painter) {
    const RECT whole{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
    painter.Frame(whole, FrameKind::Single, theme::kText);
    if (!w.text.empty()) {
        // The caption sits in the top border with a blank on either side. For a width of 20 it
        // starts at column 3 and gets at most 16 columns, which leaves column 19 to the corner.
        const int x = 2 + painter.Text(2, 0, L" ", theme::kText, whole.right - 4);
        const int shown =
            painter.Label(x, 0, w.text, theme::kText, std::max(0, whole.right - 1 - x));
        painter.Text(x + shown, 0, L" ", theme::kText, std::max(0, whole.right - 1 - x - shown));
    }
}

void Paint(const WindowObject& w, const ButtonState& state, Painter& painter, bool focused) {
    if (KindOf(w) == BS_GROUPBOX) {
        PaintGroupBox(w, painter);
    } else if (IsCheckBox(w) || IsRadioButton(w)) {
        PaintCheckBox(w, state, painter, focused);
    } else {
        PaintPushButton(w, painter, focused);
    }
}

LRESULT DialogCode(const WindowObject& w) {
    // Has to come before the IsPushButton test, which accepts the default button as well.
    if (KindOf(w) == BS_DEFPUSHBUTTON) {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    if (IsPushButton(w)) {
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    }
    if (IsRadioButton(w)) {
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    if (KindOf(w) == BS_GROUPBOX) {
        return DLGC_STATIC; // a label of the controls inside
    }
    return DLGC_BUTTON;
}

void NotifyFocus(HWND button, const WindowObject& w, int code) {
    // Focus changes are reported only to a parent that asked for them by BS_NOTIFY; clicks are
    // reported regardless.
    if ((w.style & BS_NOTIFY) != 0) {
        SendCommandNotification(button, code);
    }
}

LRESULT ButtonUp(HWND button, ButtonState& state, LPARAM lParam) {
    const bool wasPressed = state.pressed;
    state.pressed = false;
    ReleaseCapture();
    RECT client{};
    GetClientRect(button, &client);
    // A click needs both the press and the release on this button. The signed macros matter
    // because captured coordinates can be negative: one column left of the button is -1, not
    // 65535.
    if (wasPressed && PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        Click(button);
    }
    return 0;
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindowObject(button);
    auto* state = StateOf<ButtonState>(button);
    if (w == nullptr || state == nullptr) {
        return DefWindowProcW(button, message, wParam, lParam);
    }
    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(*w);
    case WM_LBUTTONDOWN:
        if (KindOf(*w) == BS_GROUPBOX) {
            return 0;
        }
        SetFocus(button);
        // SetFocus runs other handlers, which may destroy this button. The state is looked up
        // again and only compared before it is written to.
        if (StateOf<ButtonState>(button) == state) {
            state->pressed = true;
            SetCapture(button);
        }
        return 0;
    case WM_LBUTTONUP:
        return ButtonUp(button, *state, lParam);
    case WM_SETFOCUS:
        NotifyFocus(button, *w, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus while pressed (a check elsewhere took it) cancels the click.
        if (state->pressed) {
            state->pressed = false;
            ReleaseCapture();
        }
        NotifyFocus(button, *w, BN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && KindOf(*w) != BS_GROUPBOX) {
            Click(button);
            return 0;
        }
        return DefWindowProcW(button, message, wParam, lParam);
    case BM_CLICK:
        SetFocus(button);
        // Click looks up the window anew, so it does nothing if the focus change destroyed the
        // button.
        Click(button);
        return 0;
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK:
        if (IsCheckBox(*w) || IsRadioButton(*w)) {
            const int most = KindOf(*w) == BS_3STATE || KindOf(*w) == BS_AUTO3STATE
                                 ? BST_INDETERMINATE
                                 : BST_CHECKED;
            // A value beyond what the kind can show is lowered: 2 sent to a two-state box is
            // stored as 1.
            state->check = std::min(static_cast<int>(wParam), most);
        }
        return 0;
    case BM_GETSTATE:
        // The check value fills the low bits and the others are flags: checked and focused gives 1
        // | 8, which is 9.
        return state->check | (state->pressed ? BST_PUSHED : 0) |
               (GetFocus() == button ? BST_FOCUS : 0);
    case BM_SETSTYLE:
        // Only the kind changes: BS_NOTIFY and the other styles stay.
        w->style = (w->style & ~static_cast<DWORD>(BS_TYPEMASK)) | (wParam & BS_TYPEMASK);
        return 0;
    case WM_PAINT:
        // wParam carries a Painter here, not a device context, so WM_PAINT must be sent with one.
        Paint(*w, *state, *reinterpret_cast<Painter*>(wParam), GetFocus() == button);
        return 0;
    default:
        return DefWindowProcW(button, message, wParam, lParam);
    }
}

} // namespace

namespace platform::ui {

void RegisterButtonClass() {
    // The factory gives a new button its own ButtonState, which StateOf finds later.
    RegisterWindowClass(
        WindowClass{WC_BUTTONW, &ButtonProc, [] { return std::make_unique<ButtonState>(); }});
}

} // namespace platform::ui
