/*
 * Measures text in terminal columns by ICU's East Asian width: wide and fullwidth characters take
 * two, all others one, combining marks and ambiguous characters included.
 */
#include "platform/painter.h"
#include "platform/utf16.h"

#include <unicode/uchar.h>

namespace platform::ui {

int CharWidth(char32_t ch) {
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(ch), UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

int TextWidth(std::wstring_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        columns += CharWidth(DecodeNext(text, i));
    }
    return columns;
}

} // namespace platform::ui
