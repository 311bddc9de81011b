// The newest printed line as the prompt's row shows it while another window is up: a line
// too wide for the row loses its middle, so that its start (what happened) and its end (often
// a file's name) both show.
#pragma once

#include <string>
#include <string_view>

namespace zorn {

// `line` within `columns` cells; an ellipsis stands for what is left out.
std::wstring ShortenInTheMiddle(std::wstring_view line, int columns);

} // namespace zorn
