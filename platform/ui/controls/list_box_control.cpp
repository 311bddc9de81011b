#include "controls/command_notification.h"
#include "controls/list_box_state.h"
#include "controls/list_box_view.h"
#include "core/builtin_classes.h"
#include "core/private_messages.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "win/controls.h"
#include "win/runtime.h"
#include "win/window.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

ListModel::Mode ModeOf(DWORD style) {
    if ((style & LBS_NOSEL) != 0) {
        return ListModel::Mode::None;
    }
    if ((style & LBS_EXTENDEDSEL) != 0) {
        return ListModel::Mode::Extended;
    }
    return (style & LBS_MULTIPLESEL) != 0 ? ListModel::Mode::Multiple : ListModel::Mode::Single;
}

// Only user input notifies, and only a list with LBS_NOTIFY.
void SelectionChanged(HWND list, const WindowObject& w) {
    if ((w.style & LBS_NOTIFY) != 0) {
        SendCommandNotification(list, LBN_SELCHANGE);
    }
}

bool Shift() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}
bool Ctrl() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

LRESULT KeyDown(HWND list, WindowObject& w, ListModel& m, WPARAM key, LPARAM lParam) {
    const int page = std::max(1, m.PageSize() - 1);
    int target = m.Caret();
    switch (key) {
    case VK_UP:
        target -= 1;
        break;
    case VK_DOWN:
        target += 1;
        break;
    case VK_PRIOR:
        target -= page;
        break;
    case VK_NEXT:
        target += page;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = m.Count() - 1;
        break;
    case VK_SPACE:
        if (m.UserSpace(Shift(), Ctrl())) {
            SelectionChanged(list, w);
        }
        return 0;
    default:
        return DefWindowProcW(list, WM_KEYDOWN, key, lParam);
    }
    if (m.mode() == ListModel::Mode::Single && m.CurSel() < 0) {
        target = std::max(0, m.Caret()); // the first key selects the caret item itself
    }
    if (m.UserMoveTo(target, Shift(), Ctrl())) {
        SelectionChanged(list, w);
    }
    return 0;
}

// Characters typed with no longer pause between them make one search.
constexpr DWORD kTypingPause = 1000;

bool OneLetterRepeated(const std::wstring& typed) {
    return std::all_of(typed.begin(), typed.end(), [&typed](wchar_t ch) {
        return PlatformToUpper(ch) == PlatformToUpper(typed.front());
    });
}

// The item that the characters typed so far lead to, or -1.
int TypedItem(const ListModel& m, const std::wstring& typed) {
    // A letter pressed again steps to the next item that begins with it ...
    if (OneLetterRepeated(typed)) {
        return m.Find(m.Caret(), std::wstring_view(typed).substr(0, 1), false);
    }
    // ... and other letters narrow the search, from the item they began at.
    return m.Find(m.Caret() - 1, typed, false);
}

LRESULT TypeAhead(HWND list, WindowObject& w, ListBoxState& state, wchar_t ch) {
    ListModel& m = state.model;
    if (ch <= L' ' || m.Count() == 0) {
        return 0;
    }
    const auto now = static_cast<DWORD>(GetMessageTime());
    if (now - state.typedAt > kTypingPause) {
        state.typed.clear();
    }
    state.typed.push_back(ch);
    state.typedAt = now;
    const int found = TypedItem(m, state.typed);
    if (found >= 0 && m.UserMoveTo(found, false, false)) {
        SelectionChanged(list, w);
    }
    return 0;
}

// The end of a click on an item: the platform tells its selection only now, so that what the
// press set off (a check posted when another control lost the focus) comes first.
void EndClick(HWND list, const WindowObject& w, ListBoxState& state) {
    if (!state.clickUntold) {
        return;
    }
    state.clickUntold = false;
    if (GetCapture() == list) {
        ReleaseCapture();
    }
    SelectionChanged(list, w);
}

LRESULT Click(HWND list, WindowObject& w, ListBoxState& state, WPARAM flags, LPARAM lParam) {
    EndClick(list, w, state); // a press whose release never came
    SetFocus(list);
    if (StateOf<ListBoxState>(list) != &state) {
        return 0;
    }
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const ListBoxView view(w, state.model);
    if (const auto bar = view.Bar(); bar && p.x == bar->x) {
        state.model.ScrollBy(bar->FirstAfterClick(p.y) - state.model.Top());
        return 0;
    }
    const int index = view.ItemAt(p);
    if (index >= 0 &&
        state.model.UserClick(index, (flags & MK_SHIFT) != 0, (flags & MK_CONTROL) != 0)) {
        state.clickUntold = true;
        SetCapture(list);
    }
    return 0;
}

// The second press of a double-click: the first one's click has selected already.
LRESULT DoubleClick(HWND list, WindowObject& w, ListBoxState& state, WPARAM flags, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (const auto bar = ListBoxView(w, state.model).Bar(); bar && p.x == bar->x) {
        return Click(list, w, state, flags, lParam); // the scroll bar takes it as a press
    }
    if ((w.style & LBS_NOTIFY) != 0) {
        SendCommandNotification(list, LBN_DBLCLK);
    }
    return 0;
}

LRESULT UserSelect(HWND list, WindowObject& w, ListBoxState& state, WPARAM count, LPARAM lParam) {
    const int* indexes = reinterpret_cast<const int*>(lParam);
    std::vector<int> wanted;
    for (WPARAM i = 0; indexes != nullptr && i < count; ++i) {
        wanted.push_back(indexes[i]);
    }
    if (!state.model.CanSelectExactly(wanted)) {
        return FALSE;
    }
    // As with a click, the list takes the focus before its selection changes: the control
    // that loses it sees the selection it had.
    SetFocus(list);
    if (StateOf<ListBoxState>(list) != &state) {
        return TRUE;
    }
    state.model.UserSelectExactly(wanted);
    SelectionChanged(list, w);
    return TRUE;
}

LRESULT CopyText(const ListModel& m, WPARAM index, LPARAM buffer) {
    const wchar_t* text = m.Text(static_cast<int>(index));
    if (text == nullptr || buffer == 0) {
        return LB_ERR;
    }
    // The platform's caller gives a buffer of LB_GETTEXTLEN + 1 characters; the terminator
    // is stored with the text.
    const int length = m.TextLength(static_cast<int>(index));
    std::copy_n(text, length + 1, reinterpret_cast<LPWSTR>(buffer));
    return length;
}

LRESULT GetSelItems(const ListModel& m, WPARAM max, LPARAM out) {
    if (!m.IsMultiple()) {
        return LB_ERR;
    }
    int* items = reinterpret_cast<int*>(out);
    const std::vector<int> selected = m.SelectedItems(static_cast<int>(max));
    for (std::size_t i = 0; items != nullptr && i < selected.size(); ++i) {
        items[i] = selected[i];
    }
    return static_cast<LRESULT>(items != nullptr ? selected.size() : 0);
}

LRESULT ItemRect(const WindowObject& w, const ListModel& m, WPARAM index, LPARAM out) {
    RECT* rect = reinterpret_cast<RECT*>(out);
    if (rect == nullptr || !m.Valid(static_cast<int>(index))) {
        return LB_ERR;
    }
    const RECT area = ListBoxView(w, m).ItemArea();
    const int row = static_cast<int>(index) - m.Top();
    *rect = RECT{area.left, area.top + row, area.right, area.top + row + 1};
    return 1;
}

LRESULT Result(bool ok, LRESULT value = LB_OKAY) {
    return ok ? value : LB_ERR;
}

[[gnu::noinline]] void TakeWindowShape(const WindowObject& w, ListBoxState& state) {
    state.model.Configure(ModeOf(w.style), (w.style & LBS_SORT) != 0);
    state.model.SetPageSize(ListBoxView(w, state.model).Rows());
    state.followed = true;
    state.followedStyle = w.style;
    state.followedRect = w.rect;
}

// The mode and the page, taken again only when the window's style or size changed since the
// last message: a list filled item by item is not laid out once an item.
void FollowWindow(const WindowObject& w, ListBoxState& state) {
    if (!state.FollowsWindow(w)) {
        TakeWindowShape(w, state);
    }
}

// Kept out of the procedure (like WindowMessage), which then passes each message on without
// a frame of its own.
[[gnu::noinline]] LRESULT ListMessage(HWND list, WindowObject& w, ListBoxState& state, UINT message,
                                      WPARAM wParam, LPARAM lParam) {
    FollowWindow(w, state);
    ListModel& m = state.model;
    const int index = static_cast<int>(wParam);
    const auto text = [lParam] {
        return std::wstring_view(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
    };
    switch (message) {
    case LB_ADDSTRING:
        return m.Add(text());
    case LB_INSERTSTRING:
        return m.Insert(index, text());
    case LB_DELETESTRING:
        return m.Delete(index);
    case LB_RESETCONTENT:
        m.Reset();
        return 0;
    case LB_GETCOUNT:
        return m.Count();
    case LB_GETTEXT:
        return CopyText(m, wParam, lParam);
    case LB_GETTEXTLEN:
        return m.Valid(index) ? m.TextLength(index) : LB_ERR;
    case LB_GETITEMDATA:
        return m.Valid(index) ? m.Data(index) : LB_ERR;
    case LB_SETITEMDATA:
        return Result(m.SetData(index, lParam), TRUE); // TRUE, not LB_OKAY
    case LB_SETSEL:
        return Result(m.SetSel(wParam != 0, static_cast<int>(lParam)));
    case LB_GETSEL:
        return m.Valid(index) ? (m.IsSelected(index) ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT:
        return m.IsMultiple() ? m.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS:
        return GetSelItems(m, wParam, lParam);
    case LB_SELITEMRANGE:
        return Result(m.SelectRange(wParam != 0, LOWORD(lParam), HIWORD(lParam)));
    case LB_SELITEMRANGEEX:
        return Result(lParam >= index ? m.SelectRange(true, index, static_cast<int>(lParam))
                                      : m.SelectRange(false, static_cast<int>(lParam), index));
    case LB_SETCURSEL:
        if (m.IsMultiple()) {
            return LB_ERR;
        }
        // -1 removes the selection; another index out of range leaves it.
        if (index == -1 || m.Valid(index)) {
            m.SetCurSel(index);
        }
        return m.Valid(index) ? index : LB_ERR;
    case LB_GETCURSEL:
        return m.CurSel();
    case LB_GETCARETINDEX:
        return m.Caret();
    case LB_SETCARETINDEX:
        return Result(m.SetCaret(index));
    case LB_GETANCHORINDEX:
        return m.Anchor();
    case LB_SETANCHORINDEX:
        return Result(m.SetAnchor(index));
    case LB_GETTOPINDEX:
        return m.Top();
    case LB_SETTOPINDEX:
        return Result(m.SetTop(index));
    case LB_FINDSTRING:
        return m.Find(index, text(), false);
    case LB_FINDSTRINGEXACT:
        return m.Find(index, text(), true);
    case LB_SELECTSTRING: {
        const int found = m.Find(index, text(), false);
        if (found >= 0) {
            m.IsMultiple() ? (void)m.SetSel(true, found) : m.SetCurSel(found);
        }
        return found;
    }
    case LB_GETITEMRECT:
        return ItemRect(w, m, wParam, lParam);
    case LB_ITEMFROMPOINT: {
        const int at = ListBoxView(w, m).ItemAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return at >= 0 ? at : MAKELONG(std::max(0, m.Count() - 1), 1);
    }
    case kListUserSelect:
        return UserSelect(list, w, state, wParam, lParam);
    default:
        return DefWindowProcW(list, message, wParam, lParam);
    }
}

bool IsListMessage(UINT message) {
    return (message >= LB_ADDSTRING && message <= LB_ITEMFROMPOINT) || message == kListUserSelect;
}

[[gnu::noinline]] LRESULT WindowMessage(HWND list, WindowObject& w, ListBoxState& state,
                                        UINT message, WPARAM wParam, LPARAM lParam) {
    FollowWindow(w, state);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        return KeyDown(list, w, state.model, wParam, lParam);
    case WM_CHAR:
        return TypeAhead(list, w, state, static_cast<wchar_t>(wParam));
    case WM_LBUTTONDOWN:
        return Click(list, w, state, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        return DoubleClick(list, w, state, wParam, lParam);
    case WM_LBUTTONUP:
        EndClick(list, w, state);
        return 0;
    case WM_MOUSEWHEEL:
        state.model.ScrollBy(-GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
        return 0;
    case WM_SETFOCUS:
        if ((w.style & LBS_NOTIFY) != 0) {
            SendCommandNotification(list, LBN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        EndClick(list, w, state);
        if ((w.style & LBS_NOTIFY) != 0) {
            SendCommandNotification(list, LBN_KILLFOCUS);
        }
        return 0;
    case WM_PAINT:
        ListBoxView(w, state.model).Paint(*reinterpret_cast<Painter*>(wParam), GetFocus() == list);
        return 0;
    default:
        return DefWindowProcW(list, message, wParam, lParam);
    }
}

// The list's own messages (a list filled item by item sends two for each) and the window's
// are handled apart, so that the common way through stays short.
LRESULT CALLBACK ListBoxProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindowObject(list);
    ListBoxState* state = w ? StateOf<ListBoxState>(*w) : nullptr;
    if (state == nullptr) {
        return DefWindowProcW(list, message, wParam, lParam);
    }
    if (IsListMessage(message)) {
        return ListMessage(list, *w, *state, message, wParam, lParam);
    }
    return WindowMessage(list, *w, *state, message, wParam, lParam);
}

} // namespace

namespace platform::ui {

void RegisterListBoxClass() {
    RegisterWindowClass(WindowClass{WC_LISTBOXW, &ListBoxProc,
                                    [] { return std::make_unique<ListBoxState>(); }, CS_DBLCLKS});
}

} // namespace platform::ui
