// Which part of the prompt line shows when it is wider than the screen: the line scrolls
// sideways so that the caret always shows.
#pragma once

#include <cstddef>
#include <string_view>

namespace zorn {

struct PromptView {
    std::size_t firstUnit = 0; // the first code unit of the line shown
    int caretColumn = 0;       // where the caret shows
};

// `line` is the prompt and the text typed, `caret` a code-unit index into it; the view is
// `columns` wide. The caret keeps the last column free for itself.
PromptView ViewOfPrompt(std::wstring_view line, std::size_t caret, int columns);

} // namespace zorn
