// The line typed at the host's prompt, with the lines typed before it to call back.
//
// Text is UTF-16 code units; the caret never stands inside a surrogate pair, and each key
// moves over or deletes a whole character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zorn {

class CommandEditor {
public:
    const std::wstring& text() const { return text_; }
    // The caret as a code-unit index into text().
    std::size_t caret() const { return caret_; }

    void Insert(wchar_t unit);
    void Backspace();
    void Delete();
    void Left();
    void Right();
    void Home() { caret_ = 0; }
    void End() { caret_ = text_.size(); }
    void Clear();

    // Takes the line: it joins the lines to call back (unless it is empty or the same as the
    // last one) and the editor starts afresh.
    std::wstring Submit();
    // Up: the line typed before the one shown; the line being typed is kept meanwhile.
    void Previous();
    // Down: the line typed after the one shown, and after the last the line being typed.
    void Next();

private:
    void Show(std::wstring text);

    std::wstring text_;
    std::size_t caret_ = 0;
    std::vector<std::wstring> typed_;
    std::size_t recalled_ = 0; // typed_.size(): the line being typed
    std::wstring draft_;
};

} // namespace zorn
