/*
 * Runs the host's main window: its procedure turns key, character and wheel messages into changes
 * of a command editor and a transcript, and paints both from that state. The state hangs on the
 * window's user data from WM_CREATE to WM_NCDESTROY. Enter moves the edited line into the
 * transcript and then executes it, while printed output reaches the same transcript through a
 * sink. Painting recomputes the layout from the client size each time, and what the last row shows
 * depends on whether another window is up.
 */
#include "zorn/host_window.h"

#include "command_editor.h"
#include "drawing_area.h"
#include "host_window_layout.h"
#include "prompt_view.h"
#include "status_line.h"
#include "transcript.h"
#include "win/messages.h"
#include "platform/painter.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "win/window.h"
#include "platform/window_system.h"
#include "zorn/command_line.h"
#include "zorn/drawing.h"

#include <algorithm>
#include <memory>

namespace zorn {
namespace {

using platform::ui::CellStyle;
using platform::ui::Painter;

constexpr wchar_t kClassName[] = L"ZornHostWindow";
// Lines scrolled for one wheel message, however large its delta.
constexpr int kWheelLines = 3;

constexpr CellStyle kHistoryStyle{};
constexpr CellStyle kPromptStyle{platform::ui::Colour::Default, platform::ui::Colour::Default,
                                 platform::ui::kAttrBold};

// Allocated in OnCreate, owned by the window through GWLP_USERDATA and deleted in OnDestroy.
struct HostWindowState {
    CommandEditor editor;
    Transcript transcript;
    bool newestPrinted = false; // the newest line is the host's output, not a line typed
};

// Null before WM_CREATE has been handled and again after OnDestroy, so callers that can run then
// must check.
HostWindowState* StateOf(HWND window) {
    return reinterpret_cast<HostWindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

SIZE ClientSize(HWND window) {
    // Zeroed first, so a failed GetClientRect gives an empty size rather than garbage.
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

// The page size for PageUp and PageDown, and the view height that limits every scroll. It comes
// from the same layout as Paint, so scrolling and painting agree on it.
int HistoryRows(HWND window) {
    const SIZE size = ClientSize(window);
    const RECT history = LayoutHostWindow(size.cx, size.cy).history;
    return history.bottom - history.top;
}

std::size_t Rows(const RECT& area) {
    // Clamped before the cast: a negative height would become a huge unsigned count.
    return static_cast<std::size_t>(std::max<LONG>(area.bottom - area.top, 0));
}

// A line longer than the window goes on over the next rows, as in a command window, so
// that its end (a file's name, the reason for a failure) is read; the newest `count` rows.
std::vector<std::wstring> WrappedRows(const std::vector<std::wstring>& lines, int columns,
                                      std::size_t count) {
    std::vector<std::wstring> rows;
    for (const std::wstring& line : lines) {
        std::wstring row;
        int width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A surrogate pair is measured and moved as one character, so a row break never splits
            // it. A lone surrogate counts as a character of one unit.
            const bool pair = i + 1 < line.size() && platform::IsHighSurrogate(line[i]) &&
                              platform::IsLowSurrogate(line[i + 1]);
            const std::wstring_view character(line.data() + i, pair ? 2 : 1);
            const int cells = platform::ui::TextWidth(character);
            // With 10 columns, 25 one-cell characters give rows of 10, 10 and 5. The test for
            // width > 0 lets a character wider than the whole window take a row of its own instead
            // of pushing an empty row before it. With no columns nothing wraps.
            if (columns > 0 && width > 0 && width + cells > columns) {
                rows.push_back(row);
                row.clear();
                width = 0;
            }
            row += character;
            width += cells;
            i += character.size() - 1;
        }
        // Also pushes the row of an empty line, so blank output keeps its height.
        rows.push_back(row);
    }
    // Cutting from the front keeps the end of the newest line even when that line alone fills more
    // than `count` rows.
    if (rows.size() > count) {
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(count));
    }
    return rows;
}

void PaintHistory(Painter& painter, const RECT& area, const std::vector<std::wstring>& lines) {
    painter.Fill(area, kHistoryStyle);
    const int columns = area.right - area.left;
    // Asks for at most as many rows as the area has, so the first row painted below can't start
    // above the area's top.
    const std::vector<std::wstring> rows = WrappedRows(lines, columns, Rows(area));
    // The newest line sits just above the prompt.
    int y = area.bottom - static_cast<int>(rows.size());
    for (const std::wstring& row : rows) {
        painter.Text(area.left, y++, row, kHistoryStyle, columns);
    }
}

// While another window is up the prompt takes no keys, and its row, which no window covers,
// shows what the host printed last, whole as far as it can.
void PaintStatusRow(Painter& painter, const RECT& area, const std::wstring& line) {
    painter.Fill(area, kHistoryStyle);
    if (area.bottom > area.top) {
        const int columns = area.right - area.left;
        painter.Text(area.left, area.top, ShortenInTheMiddle(line, columns), kHistoryStyle,
                     columns);
    }
}

void PaintPrompt(Painter& painter, const RECT& area, const CommandEditor& editor) {
    painter.Fill(area, kHistoryStyle);
    if (area.bottom <= area.top) {
        return;
    }
    const std::wstring prompt = CurrentPrompt();
    const std::wstring line = prompt + editor.text();
    const int columns = area.right - area.left;
    // The caret index is shifted by the prompt's length because the view works on prompt and text
    // joined, and both scroll sideways together.
    const PromptView view = ViewOfPrompt(line, prompt.size() + editor.caret(), columns);
    const std::wstring_view shown = std::wstring_view(line).substr(view.firstUnit);
    // How much of the bold prompt is still in view. With a prompt of 9 units, a view starting at
    // unit 4 leaves 5 of them bold; one starting at unit 12 leaves none, and the whole row is
    // typed text.
    const std::size_t promptShown =
        view.firstUnit < prompt.size() ? prompt.size() - view.firstUnit : 0;
    const int promptColumns =
        painter.Text(area.left, area.top, shown.substr(0, promptShown), kPromptStyle, columns);
    painter.Text(area.left + promptColumns, area.top, shown.substr(promptShown), kHistoryStyle,
                 columns - promptColumns);
    // A dialog over the window shows its own caret.
    if (platform::ui::TopmostWindow() == nullptr) {
        painter.SetCursor(area.left + view.caretColumn, area.top);
    }
}

void Paint(HWND window, Painter& painter) {
    HostWindowState* state = StateOf(window);
    const SIZE size = ClientSize(window);
    const HostWindowLayout layout = LayoutHostWindow(size.cx, size.cy);
    if (layout.drawing.bottom > layout.drawing.top) {
        Painter drawing = painter.Sub(layout.drawing);
        const std::string name = CurrentDrawingPath().filename().string();
        PaintDrawingArea(drawing, platform::Utf8ToWide(name));
    }
    if (platform::ui::TopmostWindow() != nullptr && state->newestPrinted &&
        Rows(layout.prompt) > 0) {
        // One line more than the history has rows, because the newest is taken off and goes to the
        // prompt's row. Newest ignores scrolling, so the last entry really is the line just
        // printed, and it isn't shown twice.
        std::vector<std::wstring> lines = state->transcript.Newest(Rows(layout.history) + 1);
        const std::wstring newest = lines.empty() ? std::wstring() : lines.back();
        if (!lines.empty()) {
            lines.pop_back();
        }
        PaintHistory(painter, layout.history, lines);
        PaintStatusRow(painter, layout.prompt, newest);
    } else {
        PaintHistory(painter, layout.history, state->transcript.Shown(Rows(layout.history)));
        PaintPrompt(painter, layout.prompt, state->editor);
    }
}

// The order matters. The prompt is read before the command can change it, and the typed line is
// added before execution so that the command's output follows it. newestPrinted is cleared first
// as well, since output printed during execution sets it again; clearing it afterwards would hide
// that output from the status row.
void RunLine(HostWindowState& state) {
    const std::wstring prompt = CurrentPrompt();
    const std::wstring line = state.editor.Submit();
    state.transcript.Add(prompt + line);
    state.newestPrinted = false;
    if (!ExecuteCommandLine(line)) {
        PostQuitMessage(0);
    }
}

// Keys that edit or recall leave the switch by break and bring the history back to its newest
// lines, so the user sees where they type. Paging returns early to keep its scroll position, and
// unhandled keys return without disturbing it. Enter needs no scroll of its own, because adding
// the line already resets it.
void OnKeyDown(HWND window, HostWindowState& state, UINT key) {
    CommandEditor& editor = state.editor;
    switch (key) {
    case VK_RETURN:
        RunLine(state);
        return;
    case VK_ESCAPE:
        editor.Clear();
        break;
    case VK_BACK:
        editor.Backspace();
        break;
    case VK_DELETE:
        editor.Delete();
        break;
    case VK_HOME:
        editor.Home();
        break;
    case VK_END:
        editor.End();
        break;
    case VK_LEFT:
        editor.Left();
        break;
    case VK_RIGHT:
        editor.Right();
        break;
    case VK_UP:
        editor.Previous();
        break;
    case VK_DOWN:
        editor.Next();
        break;
    case VK_PRIOR:
        state.transcript.Scroll(HistoryRows(window), static_cast<std::size_t>(HistoryRows(window)));
        return;
    case VK_NEXT:
        state.transcript.Scroll(-HistoryRows(window),
                                static_cast<std::size_t>(HistoryRows(window)));
        return;
    default:
        return;
    }
    state.transcript.ScrollToNewest();
}

void OnChar(HostWindowState& state, wchar_t unit) {
    // Keys with characters of their own (Enter, Tab, Backspace, Escape) and Ctrl+letters
    // come as control characters; the keys are handled as keys.
    if (unit < 0x20 || unit == 0x7F) {
        return;
    }
    // A character outside the basic plane arrives as two messages, one per surrogate, and each
    // unit is inserted in turn.
    state.editor.Insert(unit);
    state.transcript.ScrollToNewest();
}

void OnCreate(HWND window) {
    // The prompt's row: what the host prints while a window is up shows there.
    platform::ui::SetHostReservedRows(1);
    auto state = std::make_unique<HostWindowState>();
    // release() hands ownership to the window; from here only OnDestroy frees the state.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    // The sink captures the window handle and looks the state up on each call, so it holds no
    // pointer to the state itself.
    SetOutputSink([window](const std::wstring& line) {
        if (HostWindowState* target = StateOf(window)) {
            target->transcript.Add(line);
            target->newestPrinted = true;
        }
    });
}

void OnDestroy(HWND window) {
    platform::ui::SetHostReservedRows(0);
    // The sink goes before the state is deleted, so no output can arrive for freed memory. Zeroing
    // the user data afterwards makes the procedure treat any later message as one without state.
    SetOutputSink(nullptr);
    delete StateOf(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        OnCreate(window);
        return 0;
    }
    HostWindowState* state = StateOf(window);
    // Messages sent before WM_CREATE, such as WM_NCCREATE, find no state and take the default
    // handling.
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_NCDESTROY:
        OnDestroy(window);
        return 0;
    case WM_PAINT:
        // In this window system wParam of WM_PAINT carries the Painter to draw with, so there is
        // no BeginPaint or EndPaint.
        Paint(window, *reinterpret_cast<Painter*>(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(window, *state, static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        OnChar(*state, static_cast<wchar_t>(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // A positive delta scrolls back towards older lines; only the sign is used.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? kWheelLines : -kWheelLines;
        state->transcript.Scroll(notches, static_cast<std::size_t>(HistoryRows(window)));
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

HWND CreateHostWindow() {
    // The static initialiser runs once, so a failed registration is remembered and later calls
    // return null without trying again.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostWindowProc;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) {
        return nullptr;
    }
    const platform::ui::Display& display = platform::ui::CurrentDisplay();
    return CreateWindowExW(0, kClassName, L"Zorn", WS_POPUP | WS_VISIBLE, 0, 0, display.width(),
                           display.height(), nullptr, nullptr, nullptr, nullptr);
}

} // namespace zorn
