/*
 * Finds the leftmost start of the line that keeps the caret within the view, measuring in cells
 * but cutting at characters.
 */
#include "prompt_view.h"

#include "platform/painter.h"
#include "platform/utf16.h"

#include <algorithm>

namespace zorn {
namespace {} // namespace

PromptView ViewOfPrompt(std::wstring_view line, std::size_t caret, int columns) {
    caret = std::min(caret, line.size());
    PromptView view;
    view.caretColumn = platform::ui::TextWidth(line.substr(0, caret));
    // Drop whole characters from the left until the caret fits.
    while (view.caretColumn > columns - 1 && view.firstUnit < caret) {
        std::size_t next = view.firstUnit + 1;
        if (next < caret && platform::IsLowSurrogate(line[next])) {
            ++next;
        }
        view.caretColumn -=
            platform::ui::TextWidth(line.substr(view.firstUnit, next - view.firstUnit));
        view.firstUnit = next;
    }
    return view;
}

} // namespace zorn
