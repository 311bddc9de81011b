#include "platform/utf16.h"

namespace platform {
namespace {

bool IsHigh(wchar_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLow(wchar_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

} // namespace

char32_t DecodeNext(std::wstring_view text, std::size_t& index) {
    const wchar_t first = text[index++];
    if (IsHigh(first) && index < text.size() && IsLow(text[index])) {
        const wchar_t second = text[index++];
        return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
               (static_cast<char32_t>(second) - 0xDC00);
    }
    return static_cast<char32_t>(first) & 0xFFFF;
}

void AppendCharacter(std::wstring& text, char32_t ch) {
    if (ch >= 0x10000 && ch <= 0x10FFFF) {
        const char32_t v = ch - 0x10000;
        text += static_cast<wchar_t>(0xD800 + (v >> 10));
        text += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
    } else {
        text += static_cast<wchar_t>(ch);
    }
}

std::size_t NextBoundary(std::wstring_view text, std::size_t index) {
    if (index >= text.size()) {
        return text.size();
    }
    DecodeNext(text, index);
    return index;
}

std::size_t PreviousBoundary(std::wstring_view text, std::size_t index) {
    if (index == 0 || text.empty()) {
        return 0;
    }
    index = index > text.size() ? text.size() : index;
    --index;
    if (index > 0 && IsLow(text[index]) && IsHigh(text[index - 1])) {
        --index;
    }
    return index;
}

} // namespace platform
