// Pop-up menus against the real platform's, driven by keys as the user presses them: moving
// through the items, their letters, disabled items and separators, Enter and Escape, and how
// the chosen command comes back (TPM_RETURNCMD or WM_COMMAND).
#include "desktop.h"

#include "win/menus.h"
#include "win/messages.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using conformance::CharStep;
using conformance::KeyStep;
using conformance::Step;

// The ids run from 11 to 16, and a later test adds 17 as kAmber + 1. None is 0, the result for no
// choice, or 1, which is TRUE, so a result can't be mistaken for either.
enum Command : UINT { kAlpha = 11, kBeta, kGamma, kDelta, kEpsilon, kAmber };

// OwnerProc is a plain function without access to the fixture, so the commands pass through this
// list. It lives as long as the process, hence the clearing in SetUp.
std::vector<WPARAM>& Commands() {
    static std::vector<WPARAM> commands;
    return commands;
}

// Keeps the whole wParam, so that a test sees the high word too, which is 0 for a menu choice.
// lParam is 0 for a menu and a window handle for a control.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        Commands().push_back(wParam);
        EXPECT_EQ(lParam, 0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* OwnerClass() {
    // The lambda runs on the first call only: registering the same class name twice fails, and
    // each test makes its window anew.
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = L"ConformanceMenuOwner";
        return RegisterClassW(&wc) != 0;
    }();
    return registered ? L"ConformanceMenuOwner" : nullptr;
}

class PopupMenu : public testing::Test {
protected:
    void SetUp() override {
        owner = CreateWindowExW(0, OwnerClass(), L"Conformance", WS_POPUP | WS_VISIBLE, 0, 0, 60,
                                20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        menu = CreatePopupMenu();
        // From the top: Alpha, separator, Beta, Gamma (disabled), Delta (no letter), Epsilon,
        // separator. The separator at the end makes Up from no selection pass over it to reach
        // Epsilon.
        AppendMenuW(menu, MF_STRING, kAlpha, L"&Alpha");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kBeta, L"Be&ta");
        AppendMenuW(menu, MF_STRING | MF_GRAYED, kGamma, L"&Gamma");
        AppendMenuW(menu, MF_STRING, kDelta, L"Delta");
        AppendMenuW(menu, MF_STRING, kEpsilon, L"&Epsilon");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        Commands().clear();
    }
    void TearDown() override {
        // The menu is attached to no window, so DestroyWindow would not free it.
        DestroyMenu(menu);
        DestroyWindow(owner);
    }

    // The steps are handed over first because TrackPopupMenu returns only when the menu has
    // closed, so they must include one that closes it. With TPM_RETURNCMD the result is the chosen
    // id or 0.
    BOOL Track(UINT flags, std::vector<Step> steps) {
        desktop.Script(std::move(steps));
        return TrackPopupMenu(menu, flags, 20, 20, 0, owner, nullptr);
    }
    void Pump() {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
        }
    }

    conformance::Desktop desktop;
    HWND owner = nullptr;
    HMENU menu = nullptr;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    BOOL chosen;
};

TEST_F(PopupMenu, KeysChooseTheCommands) {
    // Three Downs go to Alpha, Beta and Gamma: the separator is passed over, the disabled item is
    // not. Home is tried from Epsilon, where Up leads, so that it has to move.
    const Case cases[] = {
        {"Down selects the first item", {KeyStep{VK_DOWN}, KeyStep{VK_RETURN}}, kAlpha},
        {"Down skips the separator",
         {KeyStep{VK_DOWN}, KeyStep{VK_DOWN}, KeyStep{VK_RETURN}},
         kBeta},
        {"Up from none wraps to the last item", {KeyStep{VK_UP}, KeyStep{VK_RETURN}}, kEpsilon},
        {"Up from the first wraps past the separator",
         {KeyStep{VK_DOWN}, KeyStep{VK_UP}, KeyStep{VK_RETURN}},
         kEpsilon},
        {"Down from the last wraps to the first",
         {KeyStep{VK_UP}, KeyStep{VK_DOWN}, KeyStep{VK_RETURN}},
         kAlpha},
        // (Were the menu still up after Enter, Down and Enter would choose Delta.)
        {"Down stops on a disabled item, where Enter closes the menu",
         {KeyStep{VK_DOWN}, KeyStep{VK_DOWN}, KeyStep{VK_DOWN}, KeyStep{VK_RETURN},
          KeyStep{VK_DOWN}, KeyStep{VK_RETURN}},
         0},
        {"the letter of a disabled item closes the menu",
         {CharStep{L'g'}, KeyStep{VK_DOWN}, KeyStep{VK_RETURN}},
         0},
        {"Space chooses as Enter does", {KeyStep{VK_DOWN}, KeyStep{VK_SPACE}}, kAlpha},
        {"&& is no letter", {CharStep{L'&'}, KeyStep{VK_ESCAPE}}, 0},
        {"End", {KeyStep{VK_END}, KeyStep{VK_RETURN}}, kEpsilon},
        {"Home", {KeyStep{VK_UP}, KeyStep{VK_HOME}, KeyStep{VK_RETURN}}, kAlpha},
        {"Enter with nothing selected, then Escape", {KeyStep{VK_RETURN}, KeyStep{VK_ESCAPE}}, 0},
        {"Escape", {KeyStep{VK_DOWN}, KeyStep{VK_ESCAPE}}, 0},
        {"the letter after &", {CharStep{L't'}}, kBeta},
        {"the letter in capitals", {CharStep{L'E'}}, kEpsilon},
        {"the letter of a disabled item, then Escape", {CharStep{L'g'}, KeyStep{VK_ESCAPE}}, 0},
        {"a first letter without &, then Escape", {CharStep{L'd'}, KeyStep{VK_ESCAPE}}, 0},
        {"a letter of none, then Escape", {CharStep{L'z'}, KeyStep{VK_ESCAPE}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Track(TPM_RETURNCMD, c.steps), c.chosen) << c.name;
        // A command posted despite TPM_RETURNCMD would still be in the queue; dispatching it lets
        // the next check see it.
        Pump();
        EXPECT_TRUE(Commands().empty()) << c.name;
        Commands().clear();
    }
}

TEST_F(PopupMenu, OfItemsWithTheSameLetterTheFirstIsChosen) {
    AppendMenuW(menu, MF_STRING, kAmber, L"&Amber");
    // In the text && is a plain ampersand, so the item's letter is the C after the single one.
    AppendMenuW(menu, MF_STRING, kAmber + 1, L"Fish && &Chips");
    EXPECT_EQ(Track(TPM_RETURNCMD, {CharStep{L'a'}}), kAlpha);
    EXPECT_EQ(Track(TPM_RETURNCMD, {CharStep{L'c'}}), kAmber + 1);
}

TEST_F(PopupMenu, WithoutReturnCommandTheChoiceIsPosted) {
    // Without TPM_RETURNCMD the result does not tell what was chosen: it is TRUE here for Beta and
    // below for Escape.
    EXPECT_EQ(Track(0, {CharStep{L't'}}), TRUE);
    EXPECT_TRUE(Commands().empty()); // posted, not sent
    Pump();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kBeta, 0)});

    Commands().clear();
    EXPECT_EQ(Track(0, {KeyStep{VK_ESCAPE}}), TRUE);
    Pump();
    EXPECT_TRUE(Commands().empty());
}

} // namespace
