/*
 * Holds the text and a selection that runs between a fixed anchor and a moving caret. Edits work
 * out their range from these two, change the text and then finish through MoveTo, which clamps the
 * caret against the new length and drops the selection. The steps to the left and right treat CR
 * LF as one character, both for moving and for deleting.
 */
#include "controls/edit_model.h"

#include "platform/utf16.h"

#include <algorithm>

namespace platform::ui {

std::size_t EditModel::Clamp(std::size_t index) const {
    index = std::min(index, text_.size());
    // Never between the halves of a pair.
    if (index > 0 && index < text_.size() && IsLowSurrogate(text_[index]) &&
        IsHighSurrogate(text_[index - 1])) {
        --index;
    }
    return index;
}

void EditModel::SetText(std::wstring text) {
    text_ = std::move(text);
    MoveTo(0, false);
}

void EditModel::SetSelection(long start, long end) {
    const auto size = static_cast<long>(text_.size());
    if (end < 0 || end > size) {
        end = size;
    }
    if (start < 0) {
        MoveTo(static_cast<std::size_t>(end), false);
        return;
    }
    // The anchor is set directly and MoveTo then extends from it. Start may lie after end: 5 and 2
    // leave the anchor at 5 and the caret at 2.
    anchor_ = Clamp(static_cast<std::size_t>(std::min(start, size)));
    MoveTo(static_cast<std::size_t>(end), true);
}

bool EditModel::Replace(std::wstring_view text, std::size_t limit) {
    const std::size_t start = selectionStart();
    const std::size_t removed = selectionEnd() - start;
    const std::size_t kept = text_.size() - removed;
    // Unsigned, so a text already over the limit must give 0 here and not wrap round. With limit 5
    // and two of four units selected, `kept` is 2 and three new units fit.
    std::size_t room = limit > kept ? limit - kept : 0;
    std::size_t take = std::min(room, text.size());
    if (take > 0 && take < text.size() && IsHighSurrogate(text[take - 1])) {
        --take; // keep a pair whole
    }
    if (removed == 0 && take == 0) {
        return false;
    }
    text_.replace(start, removed, text.substr(0, take));
    MoveTo(start + take, false);
    return true;
}

bool EditModel::DeleteBackward() {
    if (HasSelection()) {
        // Nothing is inserted, so the limit has no effect and a selection can be deleted from a
        // text of any length.
        return Replace(L"", text_.size());
    }
    if (caret_ == 0) {
        return false;
    }
    std::size_t from = PreviousBoundary(text_, caret_);
    if (from > 0 && text_[from] == L'\n' && text_[from - 1] == L'\r') {
        --from; // a CR LF line break goes as one
    }
    text_.erase(from, caret_ - from);
    MoveTo(from, false);
    return true;
}

bool EditModel::DeleteForward() {
    if (HasSelection()) {
        return Replace(L"", text_.size());
    }
    if (caret_ >= text_.size()) {
        return false;
    }
    std::size_t to = NextBoundary(text_, caret_);
    if (text_[caret_] == L'\r' && to < text_.size() && text_[to] == L'\n') {
        ++to;
    }
    text_.erase(caret_, to - caret_);
    MoveTo(caret_, false);
    return true;
}

void EditModel::MoveTo(std::size_t index, bool extend, bool endsLine) {
    caret_ = Clamp(index);
    // Rewritten on every move, so an earlier line-end mark does not survive an edit or a step
    // sideways.
    caretEndsLine_ = endsLine;
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditModel::MoveLeft(bool extend) {
    // Without extending, a selection collapses to its near edge and the caret takes no further
    // step.
    if (!extend && HasSelection()) {
        MoveTo(selectionStart(), false);
        return;
    }
    std::size_t to = PreviousBoundary(text_, caret_);
    if (to > 0 && text_[to] == L'\n' && text_[to - 1] == L'\r') {
        --to;
    }
    MoveTo(to, extend);
}

void EditModel::MoveRight(bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(selectionEnd(), false);
        return;
    }
    std::size_t to = NextBoundary(text_, caret_);
    if (caret_ < text_.size() && text_[caret_] == L'\r' && to < text_.size() &&
        text_[to] == L'\n') {
        ++to;
    }
    MoveTo(to, extend);
}

} // namespace platform::ui
