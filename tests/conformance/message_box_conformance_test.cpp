// Message boxes against the real platform's, driven by keys as the user presses them: the
// buttons' letters, the arrows and Tab between the buttons, Enter and Escape, the default
// button, the answers and the buttons' texts.
#include "desktop.h"
#include "platform_under_test.h"

#include "win/dialogs.h"
#include "win/messages.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using conformance::CharStep;
using conformance::kAlt;
using conformance::KeyStep;
using conformance::Step;

constexpr const wchar_t* kCaption = L"Conformance box";

// The id of the button that has the focus in the box that is up.
int FocusedButton() {
    return GetDlgCtrlID(GetFocus());
}

struct Case {
    const char* name;
    UINT type;
    std::vector<Step> steps;
    int answer;
    // Escape in a box without Cancel: Windows answers OK in a box with OK alone and ignores
    // Escape otherwise, as documented of MessageBox; Wine answers IDCANCEL in both.
    bool wineDiffers = false;
};

class MessageBoxKeys : public testing::Test {
protected:
    // MessageBoxW runs its own message loop and returns only with an answer, so the script is set
    // up before the call and has to end in a key that closes the box. The type carries the buttons
    // and may add a default button and an icon.
    int Show(UINT type, std::vector<Step> steps) {
        desktop.Script(std::move(steps));
        return MessageBoxW(nullptr, L"Question?", kCaption, type);
    }

    conformance::Desktop desktop;
};

TEST_F(MessageBoxKeys, KeysGiveTheAnswers) {
    // Where a key should do nothing, a later one gives the answer: q leaves the Yes, No box up and
    // n then answers IDNO. Arrows move the focus and Enter presses the button that has it: from
    // Yes, Right goes to No and Right again to Yes, so the answer is IDYES. With three buttons,
    // Left goes from Yes straight to Cancel.
    const Case cases[] = {
        {"Y", MB_YESNO, {CharStep{L'y'}}, IDYES},
        {"N", MB_YESNO, {CharStep{L'n'}}, IDNO},
        {"upper-case N", MB_YESNO, {CharStep{L'N'}}, IDNO},
        {"Alt+Y", MB_YESNO, {CharStep{L'y', kAlt}}, IDYES},
        {"Alt+N", MB_YESNOCANCEL, {CharStep{L'n', kAlt}}, IDNO},
        {"a letter of no button, then N", MB_YESNO, {CharStep{L'q'}, CharStep{L'n'}}, IDNO},
        {"Enter on the first button", MB_YESNO, {KeyStep{VK_RETURN}}, IDYES},
        {"Space on the first button", MB_YESNO, {KeyStep{VK_SPACE}}, IDYES},
        {"Right, Enter", MB_YESNO, {KeyStep{VK_RIGHT}, KeyStep{VK_RETURN}}, IDNO},
        {"Down, Enter", MB_YESNOCANCEL, {KeyStep{VK_DOWN}, KeyStep{VK_RETURN}}, IDNO},
        {"Left wraps to the last",
         MB_YESNOCANCEL,
         {KeyStep{VK_LEFT}, KeyStep{VK_RETURN}},
         IDCANCEL},
        {"Up wraps to the last", MB_OKCANCEL, {KeyStep{VK_UP}, KeyStep{VK_RETURN}}, IDCANCEL},
        {"Right wraps to the first",
         MB_YESNO,
         {KeyStep{VK_RIGHT}, KeyStep{VK_RIGHT}, KeyStep{VK_RETURN}},
         IDYES},
        {"Tab, Enter", MB_YESNOCANCEL, {KeyStep{VK_TAB}, KeyStep{VK_RETURN}}, IDNO},
        {"Shift+Tab, Enter",
         MB_YESNOCANCEL,
         {KeyStep{VK_TAB, conformance::kShift}, KeyStep{VK_RETURN}},
         IDCANCEL},
        {"Escape with Cancel", MB_YESNOCANCEL, {KeyStep{VK_ESCAPE}}, IDCANCEL},
        {"Escape in OK, Cancel", MB_OKCANCEL, {KeyStep{VK_ESCAPE}}, IDCANCEL},
        {"Escape in OK alone", MB_OK, {KeyStep{VK_ESCAPE}}, IDOK, true},
        {"Escape in Yes, No does nothing",
         MB_YESNO,
         {KeyStep{VK_ESCAPE}, CharStep{L'n'}},
         IDNO,
         true},
        {"Enter on the second default", MB_YESNOCANCEL | MB_DEFBUTTON2, {KeyStep{VK_RETURN}}, IDNO},
        {"Enter on the third default",
         MB_YESNOCANCEL | MB_DEFBUTTON3,
         {KeyStep{VK_RETURN}},
         IDCANCEL},
        {"Enter in OK, Cancel", MB_OKCANCEL | MB_ICONQUESTION, {KeyStep{VK_RETURN}}, IDOK},
        {"Enter in OK alone", MB_OK | MB_ICONEXCLAMATION, {KeyStep{VK_RETURN}}, IDOK},
        {"C is no letter of Cancel",
         MB_YESNOCANCEL,
         {CharStep{L'c'}, KeyStep{VK_ESCAPE}},
         IDCANCEL},
    };
    for (const Case& c : cases) {
        // The case is passed over because its steps don't fit there: with Wine's IDCANCEL for
        // Escape, the Yes, No box is closed before the n that should answer it.
        if (c.wineDiffers && conformance::RunningUnderWine()) {
            continue;
        }
        EXPECT_EQ(Show(c.type, c.steps), c.answer) << c.name;
    }
}

TEST_F(MessageBoxKeys, FocusFollowsTheKeysAndTheDefault) {
    std::vector<int> focused;
    // GetFocus answers for the calling thread, and the box is gone once Show returns, so the focus
    // is noted by steps between the keys.
    const auto note = [&focused] { focused.push_back(FocusedButton()); };
    EXPECT_EQ(Show(MB_YESNOCANCEL | MB_DEFBUTTON2,
                   {note, KeyStep{VK_RIGHT}, note, KeyStep{VK_RIGHT}, note, KeyStep{VK_UP}, note,
                    KeyStep{VK_TAB}, note, KeyStep{VK_ESCAPE}}),
              IDCANCEL);
    // MB_DEFBUTTON2 starts on No; Right goes to Cancel, Right wraps to Yes, Up wraps back to
    // Cancel and Tab wraps to Yes. Each note holds what the key before it left, the first one the
    // default.
    EXPECT_EQ(focused, (std::vector<int>{IDNO, IDCANCEL, IDYES, IDCANCEL, IDYES}));
}

TEST_F(MessageBoxKeys, ButtonTextsAndCaption) {
    struct Texts {
        UINT type;
        // The first button is also the one Enter presses, as none of the types names another
        // default. The texts are compared raw, with the & that marks a letter.
        std::vector<std::pair<int, std::wstring>> buttons;
    };
    const Texts all[] = {
        {MB_OK, {{IDOK, L"OK"}}},
        {MB_OKCANCEL, {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}}},
        {MB_YESNO, {{IDYES, L"&Yes"}, {IDNO, L"&No"}}},
        {MB_YESNOCANCEL, {{IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}}},
    };
    for (const Texts& texts : all) {
        std::vector<std::pair<int, std::wstring>> shown;
        std::wstring caption;
        const auto read = [&] {
            // MessageBoxW gives out no handle, so the box is found as the active window while it
            // is up.
            const HWND box = GetActiveWindow();
            wchar_t text[64] = {};
            GetWindowTextW(box, text, 64);
            caption = text;
            for (const auto& [id, expected] : texts.buttons) {
                // Emptied for each button, so that an id whose text is not written gives an empty
                // string and not the text of the button before.
                text[0] = L'\0';
                GetDlgItemTextW(box, id, text, 64);
                shown.emplace_back(id, text);
            }
        };
        EXPECT_EQ(Show(texts.type, {read, KeyStep{VK_RETURN}}), texts.buttons[0].first);
        EXPECT_EQ(shown, texts.buttons) << texts.type;
        EXPECT_EQ(caption, kCaption);
    }
}

} // namespace
