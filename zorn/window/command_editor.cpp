/*
 * Edits one line around a caret and recalls earlier lines by index. The caret and delete methods
 * take their distances from the same two boundary helpers, so moving and deleting agree on what a
 * character is. Every whole replacement of the text goes through Show, which puts the caret at the
 * end.
 */
#include "command_editor.h"

#include "platform/utf16.h"

namespace zorn {
namespace {

// The start of the character before `at`.
std::size_t PreviousStart(const std::wstring& text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    --at;
    if (at > 0 && platform::IsLowSurrogate(text[at]) && !platform::IsLowSurrogate(text[at - 1])) {
        --at;
    }
    return at;
}

// The end of the character that starts at `at`.
std::size_t NextEnd(const std::wstring& text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    if (at < text.size() && platform::IsLowSurrogate(text[at])) {
        ++at;
    }
    return at;
}

} // namespace

void CommandEditor::Insert(wchar_t unit) {
    text_.insert(caret_, 1, unit);
    ++caret_;
}

void CommandEditor::Backspace() {
    const std::size_t start = PreviousStart(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
}

void CommandEditor::Delete() {
    text_.erase(caret_, NextEnd(text_, caret_) - caret_);
}

void CommandEditor::Left() {
    caret_ = PreviousStart(text_, caret_);
}

void CommandEditor::Right() {
    caret_ = NextEnd(text_, caret_);
}

void CommandEditor::Clear() {
    Show(L"");
}

std::wstring CommandEditor::Submit() {
    std::wstring line = text_;
    // Only the last typed line is compared, so "a", "b", "a" keeps three entries while "a", "a"
    // keeps one.
    if (!line.empty() && (typed_.empty() || typed_.back() != line)) {
        typed_.push_back(line);
    }
    recalled_ = typed_.size();
    draft_.clear();
    Show(L"");
    return line;
}

void CommandEditor::Previous() {
    if (recalled_ == 0) {
        return;
    }
    // The draft is saved only on leaving the line being typed. With two typed lines, Up saves it
    // and shows index 1; Down returns to index 2, which shows the draft.
    if (recalled_ == typed_.size()) {
        draft_ = text_;
    }
    --recalled_;
    Show(typed_[recalled_]);
}

void CommandEditor::Next() {
    if (recalled_ >= typed_.size()) {
        return;
    }
    ++recalled_;
    Show(recalled_ == typed_.size() ? draft_ : typed_[recalled_]);
}

void CommandEditor::Show(std::wstring text) {
    text_ = std::move(text);
    caret_ = text_.size();
}

} // namespace zorn
