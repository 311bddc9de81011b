// The text of an edit control with its caret and selection, in UTF-16 code units. Moves
// and deletions step over whole characters, so a surrogate pair is never split.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::ui {

class EditModel {
public:
    const std::wstring& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool HasSelection() const { return caret_ != anchor_; }

    // Replaces the text; the caret goes to the start and nothing is selected.
    void SetText(std::wstring text);
    // EM_SETSEL: `start` -1 removes the selection, `end` -1 means the end of the text; the
    // caret goes to `end`.
    void SetSelection(long start, long end);
    // Replaces the selection with `text`, cut so that the whole stays within `limit`; gives
    // false when nothing changed.
    bool Replace(std::wstring_view text, std::size_t limit);
    bool DeleteBackward();
    bool DeleteForward();

    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    // `endsLine`: where a line wraps, its end and the next line's start are one place in the
    // text; this puts the caret at the end of the earlier line.
    void MoveTo(std::size_t index, bool extend, bool endsLine = false);
    bool CaretEndsLine() const { return caretEndsLine_; }

private:
    std::size_t Clamp(std::size_t index) const;

    std::wstring text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool caretEndsLine_ = false;
};

} // namespace platform::ui
