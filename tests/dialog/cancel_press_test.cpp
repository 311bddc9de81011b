// The mouse pressed on Cancel and released elsewhere (no click): the check that the value
// edit's loss of focus brings is skipped, and only that one.
#include "in_process_browser.h"

namespace {

using platform::ui::InputEvent;
using platform::ui::Key;
using platform::ui::MouseAction;
using uitest::CharEvent;
using uitest::KeyEvent;
using uitest::MouseEvent;
using uitest::Step;

int HostShort(const wchar_t* name) {
    ResultBuffer value;
    return ixedGetVar(name, &value) == IX_RTNORM ? value.shortValue : -1;
}

void SetHostShort(const wchar_t* name, short number) {
    ResultBuffer value;
    value.type = IX_RTSHORT;
    value.shortValue = number;
    ASSERT_EQ(ixedSetVar(name, &value), IX_RTNORM);
}

class CancelPress : public InProcessBrowser {
protected:
    void SetUp() override {
        InProcessBrowser::SetUp();
        UseCatalogue("*LUPREC|Integer|Drawing|\"4\"\n\n*USERI1|Integer|Drawing|\"0\"\n\n");
        SetHostShort(L"LUPREC", 4);
        SetHostShort(L"USERI1", 0);
    }
    static POINT InsideOf(int id) {
        RECT r{};
        GetWindowRect(Control(id), &r);
        return POINT{r.left + 1, r.top};
    }
    // Down on Cancel, up on the mask edit.
    Step PressCancelAndSlideOff() {
        return [this] {
            const POINT cancel = InsideOf(IDCANCEL);
            const POINT mask = InsideOf(1193);
            Then({MouseEvent(MouseAction::LeftDown, cancel.x, cancel.y),
                  MouseEvent(MouseAction::LeftUp, mask.x, mask.y)});
        };
    }
    // A click in the middle of the control.
    static void AddClickOn(int id, std::vector<InputEvent>& events) {
        RECT r{};
        GetWindowRect(Control(id), &r);
        const int x = (r.left + r.right - 1) / 2;
        const int y = (r.top + r.bottom - 1) / 2;
        events.push_back(MouseEvent(MouseAction::LeftDown, x, y));
        events.push_back(MouseEvent(MouseAction::LeftUp, x, y));
    }
    // Replaces the text of the edit, which it clicks first.
    static void AddTypedInto(int id, const std::string& text, std::vector<InputEvent>& events) {
        AddClickOn(id, events);
        events.push_back(KeyEvent(Key::End));
        events.push_back(KeyEvent(Key::Home, platform::ui::kModShift));
        for (const char c : text) {
            events.push_back(CharEvent(static_cast<char32_t>(c)));
        }
    }
    // Shows the variable by its name as the mask and types the value into the value edit.
    Step TypeValue(const std::string& name, const std::string& value) {
        return [this, name, value] {
            std::vector<InputEvent> events;
            AddTypedInto(1193, name, events);
            AddTypedInto(1206, value, events);
            Then(events);
        };
    }
};

TEST_F(CancelPress, FromTheValueEditSkipsItsCheck) {
    // The host would refuse 99 for LUPREC with a beep.
    EXPECT_EQ(RunWith({TypeValue("LUPREC", "99"), PressCancelAndSlideOff(), KeyEvent(Key::Escape)}),
              IDOK);
    EXPECT_TRUE(beeps.empty());
    EXPECT_EQ(HostShort(L"LUPREC"), 4);
}

TEST_F(CancelPress, ElsewhereLeavesTheNextCheckInForce) {
    // No check follows a press made while the mask has the focus; the next one still runs.
    EXPECT_EQ(RunWith({PressCancelAndSlideOff(), TypeValue("USERI1", "9"), KeyEvent(Key::Tab),
                       KeyEvent(Key::Enter)}),
              IDOK);
    EXPECT_EQ(HostShort(L"USERI1"), 9);
}

} // namespace
