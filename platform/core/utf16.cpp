/*
 * Walks and builds UTF-16 text so that a surrogate pair counts as one character and a lone half as
 * one of its own.
 */
#include "platform/utf16.h"

namespace platform {

// index must be below text.size(); it moves on by two for a full pair and by one otherwise. D83D
// DE00 gives 0x1F600.
char32_t DecodeNext(std::wstring_view text, std::size_t& index) {
    const wchar_t first = text[index++];
    if (IsHighSurrogate(first) && index < text.size() && IsLowSurrogate(text[index])) {
        return JoinSurrogates(first, text[index++]);
    }
    return static_cast<char32_t>(first) & 0xFFFF;
}

void AppendCharacter(std::wstring& text, char32_t ch) {
    if (IsSupplementary(ch)) {
        text += HighSurrogateOf(ch);
        text += LowSurrogateOf(ch);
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
    // Stepping back onto a low half goes one further only if its high half precedes it.
    if (index > 0 && IsLowSurrogate(text[index]) && IsHighSurrogate(text[index - 1])) {
        --index;
    }
    return index;
}

} // namespace platform
