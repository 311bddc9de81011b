/*
 * Implements the edit window class for single-line and multi-line text. EditProc takes input,
 * painting and text messages and leaves the rest to EditMessage. Text, selection and caret live in
 * the model inside EditState, while short-lived EditView objects translate between that state and
 * the screen and do the scrolling. User edits run through Undoable, which keeps a copy of the
 * model for undo, then scroll to the caret and finally notify the parent. That order lets the
 * parent's handler see a finished state.
 */
#include "controls/command_notification.h"
#include "controls/edit_state.h"
#include "controls/edit_view.h"
#include "core/builtin_classes.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "platform/utf16.h"
#include "win/clipboard.h"
#include "win/controls.h"
#include "win/format.h"
#include "win/window.h"

#include <cstring>
#include <vector>

using namespace platform::ui;

namespace {

bool IsMultiline(const WindowObject& w) {
    return (w.style & ES_MULTILINE) != 0;
}

bool IsReadOnly(const WindowObject& w) {
    return (w.style & ES_READONLY) != 0;
}

void Changed(HWND edit, EditState& state) {
    // Set before the notifications, so a handler that sends EM_GETMODIFY already gets TRUE.
    state.modified = true;
    SendCommandNotification(edit, EN_UPDATE);
    SendCommandNotification(edit, EN_CHANGE);
}

void AfterMove(WindowObject& w, EditState& state) {
    EditView(w, state).ScrollToCaret();
}

// Makes a change undoable: what was there before it is what EM_UNDO brings back. Typing on
// where the last typed character went extends the last change.
template <typename Change> bool Undoable(EditState& state, bool typing, Change&& change) {
    EditUndo& undo = state.undo;
    // Typing "abc" in a row keeps only the copy made before the "a", so one undo removes all three
    // letters. A selection, a moved caret or another kind of edit in between starts a new change.
    const bool continues = typing && undo.typing && !state.model.HasSelection() &&
                           state.model.caret() == undo.typingEnd;
    // The change works on the model in place, so the copy must be taken first. While typing
    // continues, the older copy stays valid and none is needed.
    EditModel before = continues ? EditModel{} : state.model;
    // A change that did nothing leaves the earlier undo step untouched.
    if (!change()) {
        return false;
    }
    if (!continues) {
        undo.before = std::move(before);
        undo.available = true;
    }
    undo.typing = typing;
    undo.typingEnd = state.model.caret();
    return true;
}

void Insert(HWND edit, WindowObject& w, EditState& state, std::wstring_view text,
            bool typing = false) {
    if (IsReadOnly(w)) {
        return;
    }
    // What remains once the selection is replaced. With 10 characters, 4 of them selected and a
    // limit of 8, kept is 6 and room is 2.
    const std::size_t kept =
        state.model.text().size() - (state.model.selectionEnd() - state.model.selectionStart());
    // The text can already exceed the limit, since SetText and EM_REPLACESEL do not apply it; the
    // test keeps the unsigned subtraction from wrapping.
    const std::size_t room = state.limit > kept ? state.limit - kept : 0;
    // The platform tells of the limit first, then of what did fit.
    if (text.size() > room) {
        SendCommandNotification(edit, EN_MAXTEXT);
    }
    if (!Undoable(state, typing, [&] { return state.model.Replace(text, state.limit); })) {
        return;
    }
    AfterMove(w, state);
    Changed(edit, state);
}

void Delete(HWND edit, WindowObject& w, EditState& state, bool (EditModel::*remove)()) {
    EditModel& model = state.model;
    // remove is the model's own deletion step, backward or forward. If it reports no change, as
    // the caller relies on, nothing is scrolled or sent.
    if (!IsReadOnly(w) && Undoable(state, false, [&] { return (model.*remove)(); })) {
        AfterMove(w, state);
        Changed(edit, state);
    }
}

bool DeleteSelection(EditModel& model) {
    // The length limit plays no part in a removal, hence npos. Without a selection the result is
    // false and no undo step is made.
    return model.HasSelection() && model.Replace(L"", std::wstring::npos);
}

void Copy(HWND edit, const EditState& state) {
    const EditModel& model = state.model;
    // With nothing selected the clipboard is not even opened, so its content survives.
    if (!model.HasSelection() || !OpenClipboard(edit)) {
        return;
    }
    const std::wstring text =
        model.text().substr(model.selectionStart(), model.selectionEnd() - model.selectionStart());
    // Bytes, with the terminating zero counted: "abc" needs four times the size of wchar_t.
    const SIZE_T size = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size); memory != nullptr) {
        std::memcpy(GlobalLock(memory), text.c_str(), size);
        GlobalUnlock(memory);
        // The old content goes only once the new block is ready, so a failed allocation leaves the
        // clipboard as it was.
        EmptyClipboard();
        // On success the clipboard owns the block and it must not be freed here; only after a
        // failure is it still ours.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

void Clear(HWND edit, WindowObject& w, EditState& state) {
    if (!IsReadOnly(w) && Undoable(state, false, [&] { return DeleteSelection(state.model); })) {
        AfterMove(w, state);
        Changed(edit, state);
    }
}

void Cut(HWND edit, WindowObject& w, EditState& state) {
    if (IsReadOnly(w)) {
        return;
    }
    // Has to precede Clear, which removes the selection that Copy reads.
    Copy(edit, state);
    Clear(edit, w, state);
}

void Paste(HWND edit, WindowObject& w, EditState& state) {
    if (IsReadOnly(w) || !OpenClipboard(edit)) {
        return;
    }
    std::wstring text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT); memory != nullptr) {
        const auto* chars = static_cast<const wchar_t*>(GlobalLock(memory));
        const std::size_t most = GlobalSize(memory) / sizeof(wchar_t);
        // Stops at the first zero or at the end of the block, whichever comes first, because the
        // data need not be terminated. A failed lock gives a null pointer and an empty text.
        for (std::size_t i = 0; chars != nullptr && i < most && chars[i] != L'\0'; ++i) {
            text += chars[i];
        }
        GlobalUnlock(memory);
    }
    // Closed before the insertion, whose notifications run the parent's code, and that may want
    // the clipboard itself.
    CloseClipboard();
    // A single-line edit takes the first line.
    if (!IsMultiline(w)) {
        // "one\r\ntwo" becomes "one"; without a line break find_first_of gives npos and the whole
        // text stays.
        text = text.substr(0, text.find_first_of(L"\r\n"));
    }
    // Inserting an empty text would delete the selection, so such a paste is dropped.
    if (!text.empty()) {
        Insert(edit, w, state, text);
    }
}

LRESULT Undo(HWND edit, WindowObject& w, EditState& state) {
    if (!state.undo.available || IsReadOnly(w)) {
        return FALSE;
    }
    // The change undone is the one the next undo takes back.
    std::swap(state.model, state.undo.before);
    // The next typed character must start a change of its own instead of joining the one just
    // undone.
    state.undo.typing = false;
    AfterMove(w, state);
    Changed(edit, state);
    // The platform tells of the change once more when the selection is set.
    SendCommandNotification(edit, EN_CHANGE);
    return TRUE;
}

LRESULT TypeCharacter(HWND edit, WindowObject& w, EditState& state, wchar_t ch) {
    // A character outside the basic plane arrives as two messages, such as 0xD83D and then 0xDE00.
    // The first half waits, so that both go in as one insertion.
    if (platform::IsHighSurrogate(ch)) {
        state.pendingHigh = ch;
        return 0;
    }
    std::wstring text;
    if (state.pendingHigh != 0 && platform::IsLowSurrogate(ch)) {
        text += state.pendingHigh;
    }
    // Cleared whatever arrives, so a first half without its partner is forgotten and not joined to
    // later input.
    state.pendingHigh = 0;
    switch (ch) {
    case 0x08:
        Delete(edit, w, state, &EditModel::DeleteBackward);
        return 0;
    case 0x03: // Ctrl+C
        Copy(edit, state);
        return 0;
    case 0x16: // Ctrl+V
        Paste(edit, w, state);
        return 0;
    case 0x18: // Ctrl+X
        Cut(edit, w, state);
        return 0;
    case 0x1A: // Ctrl+Z
        Undo(edit, w, state);
        return 0;
    default:
        break;
    }
    if (ch == L'\r') {
        // Without ES_WANTRETURN, or in a single-line edit, Enter inserts nothing.
        if (IsMultiline(w) && (w.style & ES_WANTRETURN) != 0) {
            Insert(edit, w, state, L"\r\n");
        }
        return 0;
    }
    // Drops the other control characters. Tab is among them, so typing cannot insert one, though
    // pasted text may hold it.
    if (ch < 0x20 || ch == 0x7F) {
        return 0;
    }
    text += ch;
    // Only this path passes typing as true, which lets successive characters share one undo step.
    Insert(edit, w, state, text, true);
    return 0;
}

bool MoveKey(WindowObject& w, EditState& state, WPARAM key, bool shift, bool ctrl) {
    EditModel& m = state.model;
    EditView view(w, state);
    const bool multi = IsMultiline(w);
    switch (key) {
    case VK_LEFT:
        m.MoveLeft(shift);
        break;
    case VK_RIGHT:
        m.MoveRight(shift);
        break;
    case VK_HOME:
        // The condition groups as (ctrl || !multi): a single-line edit goes to the start of the
        // text with or without Ctrl.
        ctrl || !multi ? m.MoveTo(0, shift) : view.MoveToLineEdge(false, shift);
        break;
    case VK_END:
        ctrl || !multi ? m.MoveTo(m.text().size(), shift) : view.MoveToLineEdge(true, shift);
        break;
    case VK_UP:
        // A single-line edit has no line above or below, so Up and Down act as Left and Right.
        multi ? view.MoveByLines(-1, shift) : m.MoveLeft(shift);
        break;
    case VK_DOWN:
        multi ? view.MoveByLines(1, shift) : m.MoveRight(shift);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (!multi) {
            // False hands the key back to KeyDown, which passes it on to the default procedure.
            return false;
        }
        view.MoveByLines(key == VK_PRIOR ? -view.PageLines() : view.PageLines(), shift);
        break;
    default:
        return false;
    }
    view.ScrollToCaret();
    return true;
}

bool InDialog(const WindowObject& w) {
    const WindowObject* parent = w.IsChild() ? FindWindowObject(w.parent) : nullptr;
    return parent != nullptr && parent->className == WC_DIALOGW;
}

LRESULT KeyDown(HWND edit, WindowObject& w, EditState& state, WPARAM key, LPARAM lParam) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (key == VK_DELETE) {
        if (shift) {
            Cut(edit, w, state);
        } else {
            Delete(edit, w, state, &EditModel::DeleteForward);
        }
        return 0;
    }
    if (key == VK_INSERT && (shift || ctrl)) {
        // Shift is tested first, so Insert with both Shift and Ctrl held pastes.
        if (shift) {
            Paste(edit, w, state);
        } else {
            Copy(edit, state);
        }
        return 0;
    }
    if (MoveKey(w, state, key, shift, ctrl)) {
        return 0;
    }
    // The close message is posted, not sent, so this handler has finished before the dialog acts
    // on it.
    if (key == VK_ESCAPE && IsMultiline(w) && InDialog(w)) {
        // An edit that wants every key gives Escape back: the dialog closes as cancelled.
        PostMessageW(w.parent, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(edit, WM_KEYDOWN, key, lParam);
}

LRESULT SetTabStops(EditState& state, WPARAM count, LPARAM stops) {
    std::vector<int> units;
    const int* values = reinterpret_cast<const int*>(stops);
    // Reads 256 values at most; a null array results in an empty list.
    for (WPARAM i = 0; values != nullptr && i < count && i < 256; ++i) {
        units.push_back(values[i]);
    }
    state.layout.SetTabStops(units);
    return TRUE;
}

LRESULT GetSelection(const EditState& state, WPARAM start, LPARAM end) {
    const auto s = static_cast<DWORD>(state.model.selectionStart());
    const auto e = static_cast<DWORD>(state.model.selectionEnd());
    if (start != 0) {
        *reinterpret_cast<DWORD*>(start) = s;
    }
    if (end != 0) {
        *reinterpret_cast<DWORD*>(end) = e;
    }
    // The return value has 16 bits for each end, so 70000 comes back as 4464. The pointers above
    // receive the full values.
    return MAKELONG(s, e);
}

LRESULT Click(HWND edit, WindowObject& w, EditState& state, WPARAM flags, LPARAM lParam) {
    SetFocus(edit);
    // Setting the focus runs handlers that may destroy the edit and its state. Only addresses are
    // compared here, before anything is read through the references.
    if (StateOf<EditState>(edit) != &state) {
        return 0;
    }
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    EditView view(w, state);
    // A click in the scroll bar's column scrolls the view and leaves caret and selection alone.
    if (const auto bar = view.Bar(); bar && p.x == bar->x) {
        view.ScrollTo(bar->FirstAfterClick(p.y));
        return 0;
    }
    const EditLines::Place place = view.PlaceAt(p);
    state.model.MoveTo(place.index, (flags & MK_SHIFT) != 0, place.endsLine);
    view.ScrollToCaret();
    return 0;
}

LRESULT Wheel(HWND edit, WindowObject& w, EditState& state, WPARAM wParam, LPARAM lParam) {
    if (!IsMultiline(w)) {
        return DefWindowProcW(edit, WM_MOUSEWHEEL, wParam, lParam);
    }
    // Three lines for each full notch: a delta of 120 moves the view 3 lines up, -240 moves it 6
    // down. The division comes first, so a delta of 60 moves nothing.
    EditView(w, state).ScrollTo(state.firstLine - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
    return 0;
}

LRESULT SetText(HWND edit, WindowObject& w, EditState& state, LPARAM lParam) {
    state.model.SetText(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
    // The old undo copy belongs to the replaced text, so it goes too, and the view returns to the
    // top left.
    state.undo = EditUndo{};
    state.firstColumn = 0;
    state.firstLine = 0;
    state.modified = false;
    // The platform sends no change notification for a multi-line edit's WM_SETTEXT.
    if (!IsMultiline(w)) {
        SendCommandNotification(edit, EN_UPDATE);
        SendCommandNotification(edit, EN_CHANGE);
    }
    return TRUE;
}

LRESULT EditMessage(HWND edit, WindowObject& w, EditState& state, UINT message, WPARAM wParam,
                    LPARAM lParam) {
    switch (message) {
    case EM_GETSEL:
        return GetSelection(state, wParam, lParam);
    case EM_SETSEL:
        // The casts to int keep a -1 passed by the caller as -1.
        state.model.SetSelection(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    case EM_REPLACESEL: {
        const wchar_t* text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        // Uses npos, so the limit set by EM_LIMITTEXT does not hold back text that the program
        // inserts.
        const auto replace = [&] { return state.model.Replace(text, std::wstring::npos); };
        // Unless the caller asks for it, the replacement cannot be undone.
        const bool changed = wParam ? Undoable(state, false, replace) : replace();
        // An older undo copy would also take back this replacement, so it is discarded.
        if (!wParam) {
            state.undo = EditUndo{};
        }
        if (changed) {
            AfterMove(w, state);
            Changed(edit, state);
        }
        return 0;
    }
    case WM_COPY:
        Copy(edit, state);
        return 0;
    case WM_CUT:
        Cut(edit, w, state);
        return 0;
    case WM_PASTE:
        Paste(edit, w, state);
        return 0;
    case WM_CLEAR:
        Clear(edit, w, state);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return Undo(edit, w, state);
    case EM_CANUNDO:
        return state.undo.available ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        state.undo = EditUndo{};
        return 0;
    case EM_SCROLLCARET:
        AfterMove(w, state);
        return TRUE;
    case EM_SETTABSTOPS:
        return SetTabStops(state, wParam, lParam);
    case EM_LIMITTEXT:
        // Zero stands for the largest limit. A lower limit does not shorten text already present;
        // it only restricts later input.
        state.limit = wParam == 0 ? 0x7FFFFFFE : wParam;
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state.limit);
    case EM_SETREADONLY:
        w.style = wParam ? (w.style | ES_READONLY) : (w.style & ~static_cast<DWORD>(ES_READONLY));
        return TRUE;
    case EM_GETLINECOUNT:
        return EditView(w, state).LineCount();
    case EM_GETFIRSTVISIBLELINE:
        return state.firstLine;
    case EM_GETMODIFY:
        return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state.modified = wParam != 0;
        return 0;
    case EM_LINESCROLL:
        // The column stops at 0 on the left, while the line goes through the view's ScrollTo.
        state.firstColumn = std::max(0, state.firstColumn + static_cast<int>(wParam));
        EditView(w, state).ScrollTo(state.firstLine + static_cast<int>(lParam));
        return TRUE;
    default:
        return DefWindowProcW(edit, message, wParam, lParam);
    }
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindowObject(edit);
    EditState* state = StateOf<EditState>(edit);
    if (w == nullptr || state == nullptr) {
        return DefWindowProcW(edit, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        // The window's initial text is taken over once; from here on the model holds the text, and
        // WM_GETTEXT reads it there.
        state->model.SetText(w->text);
        state->layout.SetExpandTabs(IsMultiline(*w));
        return 0;
    case WM_SETTEXT:
        return SetText(edit, *w, *state, lParam);
    case WM_GETTEXT:
        return platform::CopyToBuffer(state->model.text(), reinterpret_cast<LPWSTR>(lParam),
                                      wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(state->model.text().size());
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // With ES_WANTRETURN the edit claims all keys, so Enter makes a new line instead of
        // pressing the dialog's default button.
        if (IsMultiline(*w) && (w->style & ES_WANTRETURN) != 0) {
            code |= DLGC_WANTALLKEYS;
        }
        return code;
    }
    case WM_SETFOCUS:
        SendCommandNotification(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        SendCommandNotification(edit, EN_KILLFOCUS);
        return 0;
    case WM_CHAR:
        return TypeCharacter(edit, *w, *state, static_cast<wchar_t>(wParam));
    case WM_KEYDOWN:
        return KeyDown(edit, *w, *state, wParam, lParam);
    case WM_LBUTTONDOWN:
        return Click(edit, *w, *state, wParam, lParam);
    case WM_MOUSEWHEEL:
        return Wheel(edit, *w, *state, wParam, lParam);
    case WM_PAINT:
        // As wParam is read as a Painter pointer, whoever sends WM_PAINT must supply one.
        EditView(*w, *state).Paint(*reinterpret_cast<Painter*>(wParam), GetFocus() == edit);
        return 0;
    default:
        return EditMessage(edit, *w, *state, message, wParam, lParam);
    }
}

} // namespace

namespace platform::ui {

void RegisterEditClass() {
    // The factory makes the EditState that EditProc requires; messages that find no state go to
    // the default procedure.
    RegisterWindowClass(
        WindowClass{WC_EDITW, &EditProc, [] { return std::make_unique<EditState>(); }});
}

} // namespace platform::ui
