// Text encodings at the edges of the help viewer: the bytes of a page in, UTF-8 (paths,
// names inside the help file) and UTF-16 code units (window text) out.
//
// Pages are UTF-8 when they are valid UTF-8 (a byte-order mark is dropped); anything else is
// read as Windows-1252, the code page that older help files were written in. Either way
// every byte sequence gives text: nothing is refused.
#pragma once

#include <string>
#include <string_view>

namespace platform::hhctrl {

std::u32string DecodePageBytes(std::string_view bytes);

// Text out to the rest of the platform: UTF-8, and UTF-16 code units in wide elements.
void AppendUtf8(std::string& out, char32_t c);
std::string ToUtf8(std::u32string_view text);
std::wstring ToUtf16Units(std::u32string_view text);

// The Windows-1252 character of one byte (the five bytes that code page leaves undefined
// stand for themselves, as browsers read them).
char32_t Windows1252ToChar(unsigned char byte);

} // namespace platform::hhctrl
