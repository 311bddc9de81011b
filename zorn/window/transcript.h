// What the host printed on its command line, newest last, as the command window shows it:
// a window of lines that the user can scroll back through.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace zorn {

class Transcript {
public:
    // Keeps the newest `capacity` lines.
    explicit Transcript(std::size_t capacity = 2000);

    // A new line; tabs become blanks up to the next stop of eight columns. Shows the newest
    // lines again.
    void Add(const std::wstring& line);
    std::size_t size() const { return lines_.size(); }

    // The `count` lines shown (fewer while there are fewer), oldest first.
    std::vector<std::wstring> Shown(std::size_t count) const;
    // The newest `count` lines, however far back the user has scrolled.
    std::vector<std::wstring> Newest(std::size_t count) const;
    // Back (positive) or forward through the lines; never before the oldest line nor past
    // the newest.
    void Scroll(int lines, std::size_t shownCount);
    void ScrollToNewest() { back_ = 0; }

private:
    std::size_t capacity_;
    std::deque<std::wstring> lines_;
    std::size_t back_ = 0; // lines below the last one shown
};

} // namespace zorn
