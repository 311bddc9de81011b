// Breaking text into lines of a given width in columns: at line breaks (CR LF, LF, CR)
// and, when a line is too long, at the last blank that fits (or inside a word that alone
// is too long).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

std::vector<std::wstring> WrapText(std::wstring_view text, int width, bool wrap = true);
// The text a static or button shows: "&&" is "&", a lone "&" marks the next character
// (the mnemonic) and is not shown.
std::wstring WithoutMnemonics(std::wstring_view text);

// That text with the place of its mnemonic in it: the character after the first lone "&"
// (npos for none).
struct ShownText {
    std::wstring text;
    std::size_t mnemonic = std::wstring::npos;
};
ShownText ParseMnemonic(std::wstring_view text);

} // namespace platform::ui
