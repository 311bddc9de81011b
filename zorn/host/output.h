// Printing on the command line beyond whole lines.
#pragma once

#include <string_view>

namespace zorn {

// Prints text that may hold line feeds as lines. A message that starts with a line feed (the
// usual way to begin on a fresh line) does not print an empty line first, and one that ends
// with a line feed does not print an empty line last; a carriage return before a line feed
// is dropped. Empty text prints nothing.
void PrintText(std::wstring_view text);

} // namespace zorn
