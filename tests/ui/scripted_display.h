// A display for tests: it gives a fixed script of input events, runs checks placed between
// them while the modal loops are up, records beeps, and ends the input when the script
// does.
#pragma once

#include "platform/display.h"
#include "platform/window_system.h"

#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace uitest {

using Step = std::variant<platform::ui::InputEvent, std::function<void()>>;

class ScriptedDisplay : public platform::ui::Display {
public:
    explicit ScriptedDisplay(std::vector<Step> steps = {}) : steps_(steps.begin(), steps.end()) {
        platform::ui::SetDisplay(this);
    }
    ~ScriptedDisplay() override { platform::ui::SetDisplay(nullptr); }
    ScriptedDisplay(const ScriptedDisplay&) = delete;
    ScriptedDisplay& operator=(const ScriptedDisplay&) = delete;

    void Add(Step step) { steps_.push_back(std::move(step)); }
    // Forgets the steps not yet given.
    void Clear() { steps_.clear(); }
    int width() const override { return width_; }
    int height() const override { return height_; }
    // The size it gives from now on, as a terminal does that the user resizes.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Present(platform::ui::CellBuffer& buffer) override { buffer.MarkPresented(); }
    platform::ui::InputEvent WaitEvent() override;
    void Beep(UINT type) override { beeps.push_back(type); }

    std::vector<UINT> beeps;

private:
    std::deque<Step> steps_;
    int width_ = 80;
    int height_ = 25;
};

platform::ui::InputEvent KeyEvent(platform::ui::Key key, std::uint8_t modifiers = 0);
platform::ui::InputEvent CharEvent(char32_t ch, std::uint8_t modifiers = 0);
platform::ui::InputEvent MouseEvent(platform::ui::MouseAction action, int x, int y,
                                    std::uint8_t modifiers = 0);
// Left (or right) button down and up at the centre of a window.
std::vector<Step> ClickOn(HWND window, bool right = false, std::uint8_t modifiers = 0);

} // namespace uitest
