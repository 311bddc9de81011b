#include "controls/command_notification.h"
#include "core/builtin_classes.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "screen/theme.h"
#include "win/controls.h"
#include "platform/painter.h"
#include "win/window.h"
#include "wrapping/wrap.h"

using namespace platform::ui;

namespace {

struct ButtonState : ClassStateOf<ButtonState> {
    bool pressed = false;
    int check = BST_UNCHECKED;
};

DWORD KindOf(const WindowObject& w) {
    return w.style & 0x0F;
}

bool IsCheckBox(const WindowObject& w) {
    return KindOf(w) == BS_CHECKBOX || KindOf(w) == BS_AUTOCHECKBOX;
}

bool IsPushButton(const WindowObject& w) {
    return KindOf(w) == BS_PUSHBUTTON || KindOf(w) == BS_DEFPUSHBUTTON;
}

void Click(HWND button) {
    WindowObject* w = FindWindowObject(button);
    auto* state = StateOf<ButtonState>(button);
    if (w == nullptr || state == nullptr || (w->style & WS_DISABLED) != 0) {
        return;
    }
    if (KindOf(*w) == BS_AUTOCHECKBOX) {
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    }
    SendCommandNotification(button, BN_CLICKED);
}

void PaintPushButton(const WindowObject& w, Painter& painter, bool focused) {
    const int width = w.rect.right - w.rect.left;
    const int height = w.rect.bottom - w.rect.top;
    CellStyle style = KindOf(w) == BS_DEFPUSHBUTTON ? theme::kButtonDefault : theme::kButton;
    if (focused) {
        style = theme::kButtonFocused;
    }
    if ((w.style & WS_DISABLED) != 0) {
        style = theme::kDisabled;
    }
    const std::wstring caption = WithoutMnemonics(w.text);
    const std::wstring label = KindOf(w) == BS_DEFPUSHBUTTON ? L"<" + caption + L">" : caption;
    const int row = (height - 1) / 2;
    painter.Fill(RECT{0, row, width, row + 1}, style);
    painter.Put(0, row, U'[', style);
    painter.Put(width - 1, row, U']', style);
    const int x = std::max(1, (width - TextWidth(label)) / 2);
    painter.Text(x, row, label, style, std::max(0, width - 1 - x));
}

void PaintCheckBox(const WindowObject& w, const ButtonState& state, Painter& painter,
                   bool focused) {
    CellStyle style = (w.style & WS_DISABLED) != 0 ? theme::kDisabled : theme::kText;
    painter.Text(0, 0, state.check == BST_CHECKED ? L"[x] " : L"[ ] ", style);
    if (focused) {
        style = theme::kButtonFocused;
    }
    painter.Text(4, 0, WithoutMnemonics(w.text), style);
}

void PaintGroupBox(const WindowObject& w, Painter& painter) {
    const RECT whole{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
    painter.Frame(whole, FrameKind::Single, theme::kText);
    if (!w.text.empty()) {
        painter.Text(2, 0, L" " + WithoutMnemonics(w.text) + L" ", theme::kText, whole.right - 4);
    }
}

void Paint(const WindowObject& w, const ButtonState& state, Painter& painter, bool focused) {
    if (KindOf(w) == BS_GROUPBOX) {
        PaintGroupBox(w, painter);
    } else if (IsCheckBox(w)) {
        PaintCheckBox(w, state, painter, focused);
    } else {
        PaintPushButton(w, painter, focused);
    }
}

LRESULT DialogCode(const WindowObject& w) {
    if (KindOf(w) == BS_DEFPUSHBUTTON) {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    if (IsPushButton(w)) {
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    }
    return DLGC_BUTTON;
}

LRESULT ButtonUp(HWND button, ButtonState& state, LPARAM lParam) {
    const bool wasPressed = state.pressed;
    state.pressed = false;
    ReleaseCapture();
    RECT client{};
    GetClientRect(button, &client);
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
        if (StateOf<ButtonState>(button) == state) {
            state->pressed = true;
            SetCapture(button);
        }
        return 0;
    case WM_LBUTTONUP:
        return ButtonUp(button, *state, lParam);
    case WM_KILLFOCUS:
        // Losing the focus while pressed (a check elsewhere took it) cancels the click.
        if (state->pressed) {
            state->pressed = false;
            ReleaseCapture();
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && KindOf(*w) != BS_GROUPBOX) {
            Click(button);
            return 0;
        }
        return DefWindowProcW(button, message, wParam, lParam);
    case BM_CLICK:
        SetFocus(button);
        Click(button);
        return 0;
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK:
        state->check = static_cast<int>(wParam);
        return 0;
    case BM_GETSTATE:
        return state->check | (state->pressed ? 0x0004 : 0);
    case BM_SETSTYLE:
        w->style = (w->style & ~0xFFFFUL) | (wParam & 0xFFFF);
        return 0;
    case WM_PAINT:
        Paint(*w, *state, *reinterpret_cast<Painter*>(wParam), GetFocus() == button);
        return 0;
    default:
        return DefWindowProcW(button, message, wParam, lParam);
    }
}

} // namespace

namespace platform::ui {

void RegisterButtonClass() {
    RegisterWindowClass(
        WindowClass{WC_BUTTONW, &ButtonProc, [] { return std::make_unique<ButtonState>(); }});
}

} // namespace platform::ui
