// Which characters of a cell buffer the terminal can show in a cell.
#pragma once

namespace platform::terminal {

// The character shown for `ch`: itself when the terminal can show it in a cell of its own,
// the replacement character for controls, combining marks, lone surrogates and values
// beyond Unicode.
char32_t PrintableCharacter(char32_t ch);

} // namespace platform::terminal
