#include "platform/headless.h"

#include "automation/automation_parser.h"
#include "automation/json_text.h"
#include "headless/automation_runner.h"
#include "platform/utf8.h"

namespace platform::ui {

HeadlessDisplay::HeadlessDisplay(std::istream& input, std::ostream& output, int width, int height)
    : input_(input), output_(output), width_(width), height_(height) {}

void HeadlessDisplay::Present(CellBuffer& buffer) {
    buffer.MarkPresented();
}

void HeadlessDisplay::Beep(UINT type) {
    WriteLine("{\"event\":\"beep\",\"type\":" + std::to_string(type) + "}");
}

void HeadlessDisplay::WriteLine(const std::string& utf8) {
    output_ << utf8 << '\n';
    output_.flush();
}

std::optional<std::string> HeadlessDisplay::NextRawLine() {
    return ReadAutomationLine(input_);
}

std::optional<std::wstring> HeadlessDisplay::ReadLine() {
    const auto line = NextRawLine();
    if (!line) {
        return std::nullopt;
    }
    return platform::Utf8ToWide(*line);
}

InputEvent HeadlessDisplay::Take() {
    InputEvent event = pending_.front();
    pending_.pop_front();
    if (event.kind == InputEvent::Kind::Resize) {
        width_ = event.x;
        height_ = event.y;
    }
    return event;
}

// One line at most per call: after a line's direct action (or error) the window system
// gets an empty event, so that it handles what was posted before the next line is read.
InputEvent HeadlessDisplay::WaitEvent() {
    if (!pending_.empty()) {
        return Take();
    }
    const auto line = NextRawLine();
    if (!line) {
        InputEvent end;
        end.kind = InputEvent::Kind::EndOfInput;
        return end;
    }
    const ParsedLine parsed = ParseAutomationLine(*line);
    const AutomationResult result =
        parsed.command ? RunAutomation(*parsed.command) : AutomationResult{{}, {}, parsed.error};
    if (result.error) {
        WriteLine("{\"error\":" + JsonString(std::string_view(*result.error)) + "}");
    }
    if (result.output) {
        WriteLine(*result.output);
    }
    // The events of one line come at one moment, and each line long after the last: a
    // double-click or a typed search is one line's.
    lineTime_ += kLinePause;
    for (InputEvent event : result.events) {
        event.time = lineTime_;
        pending_.push_back(event);
    }
    if (!pending_.empty()) {
        return Take();
    }
    return InputEvent{};
}

} // namespace platform::ui
