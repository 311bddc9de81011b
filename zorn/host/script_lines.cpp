/*
 * Walks the script's bytes one line per call and decodes each line separately, so a line that
 * cannot be decoded comes back as an empty optional and the walk goes on. Position and number move
 * before decoding, so a bad line is still counted.
 */
#include "script_lines.h"

#include "win/codepage.h"

#include <climits>

namespace zorn {
namespace {

std::optional<std::wstring> Decode(std::string_view bytes) {
    if (bytes.empty()) {
        // An empty line is valid text, but MultiByteToWideChar reports failure for a length of
        // zero.
        return std::wstring();
    }
    if (bytes.find('\0') != std::string_view::npos || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const int count = static_cast<int>(bytes.size());
    const int units =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), count, nullptr, 0);
    if (units <= 0) {
        return std::nullopt;
    }
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), count, text.data(),
                            units) != units) {
        return std::nullopt;
    }
    return text;
}

} // namespace

bool ScriptLines::Next(std::optional<std::wstring>& line) {
    if (pos_ >= bytes_.size()) {
        return false;
    }
    std::size_t end = bytes_.find('\n', pos_);
    // For "a\r\nb" the feed is at 2, so the next line starts at 3 and this one is cut to "a".
    const std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
    if (end == std::string_view::npos) {
        end = bytes_.size();
    }
    std::string_view raw = bytes_.substr(pos_, end - pos_);
    if (!raw.empty() && raw.back() == '\r') {
        raw.remove_suffix(1);
    }
    pos_ = next;
    ++number_;
    line = Decode(raw);
    return true;
}

} // namespace zorn
