// Where a line of text that is too wide is broken: after the last run of blanks (spaces and
// tabs) that begins within the width, so that the blanks stay at the end of the line they
// follow; a word wider than the whole width breaks before the first character that does not
// fit. Every line takes at least one character.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform::ui {

// The column after character `ch` that starts at `column`.
using ColumnAdvance = std::function<int(int column, char32_t ch)>;

// The start of the line that follows the one that starts at `start` in `line` (which holds
// no line breaks); `line.size()` when the rest fits in `width` columns.
std::size_t NextLineStart(std::wstring_view line, std::size_t start, int width,
                          const ColumnAdvance& advance);

bool IsBlank(char32_t ch);

} // namespace platform::ui
