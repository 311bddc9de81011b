// The headless display: what `zorn --headless` runs on.
//
// It shows nothing (the screen is still composed, so a test can read it), and takes its
// input from lines of the automation protocol: while a modal window is up, each line the
// window system asks for is an action on the topmost window (click, dblclick, rclick, key, type,
// select, menu, dump, resize). Dumps, beeps ({"event":"beep","type":N}) and errors
// ({"error":"..."}, for a malformed line or a control that does not exist; nothing else
// happens then) are single JSON lines on the output. The host reads its command lines
// through ReadLine while no modal window is up.
#pragma once

#include "platform/display.h"

#include <deque>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace platform::ui {

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(std::istream& input, std::ostream& output, int width = 80, int height = 25);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Present(CellBuffer& buffer) override;
    InputEvent WaitEvent() override;
    void Beep(UINT type) override;

    // The next input line (CR LF or LF ended), as UTF-16; nothing at the end of input.
    std::optional<std::wstring> ReadLine();
    void WriteLine(const std::string& utf8);

private:
    std::optional<std::string> NextRawLine();
    InputEvent Take();

    std::istream& input_;
    std::ostream& output_;
    int width_;
    int height_;
    std::deque<InputEvent> pending_;
    // The input's clock: a line's events share its moment.
    static constexpr std::uint32_t kLinePause = 60000;
    std::uint32_t lineTime_ = 0;
};

} // namespace platform::ui
