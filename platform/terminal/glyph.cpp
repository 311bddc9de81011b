#include "glyph.h"

#include "platform/utf16.h"

#include <clocale>
#include <cwchar>
#include <locale.h>

namespace platform::terminal {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// wcwidth answers by the current locale; a UTF-8 one knows what terminals can show,
// whatever the locale of the process.
int Utf8Width(char32_t ch) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{}) {
        return 1;
    }
    const locale_t previous = uselocale(utf8);
    const int width = wcwidth(static_cast<wchar_t>(ch));
    uselocale(previous);
    return width;
}

} // namespace

char32_t PrintableCharacter(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) {
        return ch;
    }
    if (!IsScalarValue(ch) || Utf8Width(ch) <= 0) {
        return kReplacement;
    }
    return ch;
}

} // namespace platform::terminal
