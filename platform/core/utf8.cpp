/*
 * Converts between wide strings and UTF-8 with ICU by way of a 16-bit buffer, putting U+FFFD in
 * place of what cannot be converted; a failed conversion gives an empty string.
 */
#include "platform/utf8.h"

#include <unicode/ustring.h>

namespace platform {

std::string WideToUtf8(std::wstring_view text) {
    std::u16string units(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        units[i] = c > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(c);
    }
    // One unit needs at most three bytes, and a surrogate pair four for its two units, so this
    // size suffices.
    std::string out(units.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, units.data(),
                       static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    // UTF-8 yields no more units than it has bytes; the extra one leaves room for ICU's
    // terminator.
    std::u16string units(text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) {
        return {};
    }
    return std::wstring(units.begin(), units.begin() + length);
}

} // namespace platform
