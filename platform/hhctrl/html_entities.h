// Character references of HTML: "&amp;", "&#233;", "&#xE9;".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::hhctrl {

struct CharacterReference {
    char32_t value;
    std::size_t length; // characters of input taken, the '&' included
};

// Reads the reference at the start of `text` (which begins with '&'). Nothing when it does
// not form one; the '&' then stands for itself. A numeric reference may lack its ';' and
// one that names no character (zero, a surrogate, beyond U+10FFFF) gives U+FFFD; a named
// one needs its ';' and a name this reader knows.
std::optional<CharacterReference> ReadCharacterReference(std::u32string_view text);

} // namespace platform::hhctrl
