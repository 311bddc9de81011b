/*
 * Keeps a bounded list of lines and a scroll offset counted from the newest end. Tabs are expanded
 * once, on adding, so readers get lines ready to measure and paint. Adding a line drops the oldest
 * when full and resets the offset.
 */
#include "transcript.h"

#include "platform/painter.h"
#include "platform/utf16.h"

#include <algorithm>

namespace zorn {
namespace {

constexpr int kTabStop = 8;

std::wstring ExpandTabs(const std::wstring& line) {
    std::wstring expanded;
    int column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L'\t') {
            // At column 3 a tab adds 5 blanks; at column 8, already on a stop, it adds a full 8.
            const int blanks = kTabStop - column % kTabStop;
            expanded.append(static_cast<std::size_t>(blanks), L' ');
            column += blanks;
            continue;
        }
        const bool pair = i + 1 < line.size() && platform::IsHighSurrogate(line[i]) &&
                          platform::IsLowSurrogate(line[i + 1]);
        const std::size_t units = pair ? 2 : 1;
        const std::wstring_view character(line.data() + i, units);
        expanded += character;
        column += platform::ui::TextWidth(character);
        i += units - 1;
    }
    return expanded;
}

} // namespace

// At least one line is kept, so the line just added survives the trim in Add.
Transcript::Transcript(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void Transcript::Add(const std::wstring& line) {
    lines_.push_back(line.find(L'\t') == std::wstring::npos ? line : ExpandTabs(line));
    if (lines_.size() > capacity_) {
        lines_.pop_front();
    }
    back_ = 0;
}

std::vector<std::wstring> Transcript::Shown(std::size_t count) const {
    // With 10 lines, back_ 2 and count 3, this returns indices 5 to 7.
    const std::size_t end = lines_.size() - std::min(back_, lines_.size());
    const std::size_t begin = end - std::min(count, end);
    return {lines_.begin() + static_cast<std::ptrdiff_t>(begin),
            lines_.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<std::wstring> Transcript::Newest(std::size_t count) const {
    const std::size_t begin = lines_.size() - std::min(count, lines_.size());
    return {lines_.begin() + static_cast<std::ptrdiff_t>(begin), lines_.end()};
}

void Transcript::Scroll(int lines, std::size_t shownCount) {
    // The furthest offset that still fills the view: 10 lines with 3 shown allow 7. The sum below
    // is signed, so scrolling forward past zero clamps instead of wrapping.
    const std::size_t most = lines_.size() > shownCount ? lines_.size() - shownCount : 0;
    const long long wanted = static_cast<long long>(back_) + lines;
    back_ =
        static_cast<std::size_t>(std::clamp<long long>(wanted, 0, static_cast<long long>(most)));
}

} // namespace zorn
