// The locale of the system's ANSI code page.
#pragma once

#include <locale>

// The locale ".<ANSI code page>" for the character-type category, code conversion
// included. Throws std::runtime_error ("bad locale name") when there is none.
std::locale GetAnsiLocale();
