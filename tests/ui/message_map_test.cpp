// The class library's message maps and dialogs: the most derived map first, the base's
// for the rest, no input for a disabled window, the dialog keys, data exchange and a
// dialog that ends while it starts.
#include "afx/ui.h"
#include "module/ui_test_ids.h"
#include "scripted_display.h"

#include "afx/module_state.h"
#include "win/library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace uitest;
using platform::ui::Key;

namespace {

// The handlers below append to this list in the order they run. It outlives each dialog, so it has
// to be emptied before every dialog whose calls are compared.
std::vector<std::string> calls;

// Records which handlers ran. OnAsk and OnOpen are not virtual, so a derived class can replace
// them only through its own message map.
class CBaseTestDialog : public CDialog {
public:
    CBaseTestDialog() : CDialog(IDD_UI_TEST) {}
    CString name;
    bool endAtStart = false;
    bool ranAfterEnd = false;

protected:
    // One function serves both directions: the exchange object decides whether name is written
    // into the edit or read back from it.
    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        DDX_Text(exchange, IDC_NAME, name);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // EndDialog does not leave this function. The lines after it still run, which ranAfterEnd
        // lets a test confirm.
        if (endAtStart) {
            EndDialog(77);
        }
        ranAfterEnd = true;
        return TRUE;
    }
    void OnCancel() override {
        calls.push_back("cancel");
        CDialog::OnCancel();
    }
    afx_msg void OnAsk() { calls.push_back("base ask"); }
    afx_msg void OnOpen() { calls.push_back("base open"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTestDialog, CDialog)
ON_BN_CLICKED(IDC_ASK, &CBaseTestDialog::OnAsk)
ON_BN_CLICKED(IDC_OPEN, &CBaseTestDialog::OnOpen)
END_MESSAGE_MAP()

class CDerivedTestDialog : public CBaseTestDialog {
protected:
    // Hides the base's OnAsk by its map entry for IDC_ASK. The derived map has no entry for
    // IDC_OPEN, so that click falls through to the base's map.
    afx_msg void OnAsk() { calls.push_back("derived ask"); }
    afx_msg BOOL OnHelpInfo(HELPINFO* info) {
        calls.push_back("help " + std::to_string(info->iCtrlId));
        return TRUE;
    }
    afx_msg LRESULT OnCustom(WPARAM w, LPARAM l) {
        calls.push_back("custom " + std::to_string(w) + " " + std::to_string(l));
        return 5;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTestDialog, CBaseTestDialog)
ON_BN_CLICKED(IDC_ASK, &CDerivedTestDialog::OnAsk)
ON_WM_HELPINFO()
ON_MESSAGE(WM_USER + 5, &CDerivedTestDialog::OnCustom)
END_MESSAGE_MAP()

class MessageMaps : public ::testing::Test {
protected:
    // The dialog template lives in the loaded module, so the resource handle must point there
    // before a test runs a dialog.
    void SetUp() override {
        calls.clear();
        resources = LoadLibraryW(UI_TEST_RESOURCES);
        ASSERT_NE(resources, nullptr);
        previous = AfxGetResourceHandle();
        AfxSetResourceHandle(resources);
    }
    void TearDown() override {
        // The old handle goes back before the module is freed, so the resource handle never names
        // an unloaded module.
        AfxSetResourceHandle(previous);
        FreeLibrary(resources);
    }
    // Steps that run inside the dialog: `make` gives them once the dialog's window exists.
    static HWND Dialog() { return GetActiveWindow(); }
    // Binds a step to its display as a function without arguments. The step is copied but the
    // display is held by reference, so the display must outlive the queued function.
    static std::function<void()> Do(std::function<void(ScriptedDisplay&)> step,
                                    ScriptedDisplay& display) {
        return [step, &display] { step(display); };
    }
    // Looks up the control at the moment of the call, so it must be called from a step that runs
    // while the dialog is active.
    static void ClickLater(ScriptedDisplay& display, int id) {
        for (const Step& s : ClickOn(GetDlgItem(Dialog(), id))) {
            display.Add(s);
        }
    }

    HINSTANCE resources = nullptr;
    HINSTANCE previous = nullptr;
};

TEST_F(MessageMaps, TheMostDerivedEntryWinsAndTheBaseHandlesTheRest) {
    // Each step queues its input and then the next step, so they run in this order.
    ScriptedDisplay display;
    display.Add(Do(
        [](ScriptedDisplay& d) {
            ClickLater(d, IDC_ASK);
            d.Add(Do(
                [](ScriptedDisplay& d2) {
                    ClickLater(d2, IDC_OPEN);
                    d2.Add(Do(
                        [](ScriptedDisplay& d3) {
                            // SendMessageW returns only after OnCustom has run, so its 5 can be
                            // checked here, and "custom 3 4" is recorded before the Escape queued
                            // next.
                            EXPECT_EQ(SendMessageW(Dialog(), WM_USER + 5, 3, 4), 5);
                            d3.Add(KeyEvent(Key::Escape));
                        },
                        d2));
                },
                d));
        },
        display));
    CDerivedTestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"derived ask", "base open", "custom 3 4", "cancel"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr); // let go of its window when it was destroyed
}

// Had the click got through, "base open" would stand before "cancel". The Escape is needed to end
// DoModal.
TEST_F(MessageMaps, ADisabledButtonTakesNoClick) {
    ScriptedDisplay display;
    display.Add(Do(
        [](ScriptedDisplay& d) {
            EnableWindow(GetDlgItem(Dialog(), IDC_OPEN), FALSE);
            ClickLater(d, IDC_OPEN);
            d.Add(KeyEvent(Key::Escape));
        },
        display));
    CDerivedTestDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
}

// Each case feeds its keys to a new dialog, then compares the result and the recorded handlers.
// Enter on OK records nothing because these classes have no OnOK that writes to the list.
TEST_F(MessageMaps, KeysOfTheDialogManager) {
    struct Case {
        const char* name;
        std::vector<Step> keys;
        INT_PTR result;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"EnterPressesTheDefaultButton", {KeyEvent(Key::Enter)}, IDOK, {}},
        {"EscapeCancels", {KeyEvent(Key::Escape)}, IDCANCEL, {"cancel"}},
        {"F1AsksForHelpForTheFocusedControl",
         {KeyEvent(Key::F1), KeyEvent(Key::Escape)},
         IDCANCEL,
         {"help " + std::to_string(IDC_NAME), "cancel"}},
        {"TabThenEnterPressesTheFocusedButton",
         // name, list, value, Ask: Enter on Ask clicks it rather than OK
         {KeyEvent(Key::Tab), KeyEvent(Key::Tab), KeyEvent(Key::Tab), KeyEvent(Key::Enter),
          KeyEvent(Key::Escape)},
         IDCANCEL,
         {"derived ask", "cancel"}},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so the loop must drop the previous case's calls
        // itself.
        calls.clear();
        ScriptedDisplay display(c.keys);
        CDerivedTestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(MessageMaps, TheCloseBoxCancels) {
    ScriptedDisplay display;
    display.Add(Do(
        [](ScriptedDisplay& d) {
            // The right edge of a RECT is exclusive. With right at 40 the last column is 39, and
            // right - 3 gives 37, the third column from the end, on the top row.
            RECT r{};
            GetWindowRect(Dialog(), &r);
            d.Add(MouseEvent(platform::ui::MouseAction::LeftDown, r.right - 3, r.top));
            d.Add(MouseEvent(platform::ui::MouseAction::LeftUp, r.right - 3, r.top));
        },
        display));
    CDerivedTestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
}

TEST_F(MessageMaps, OkExchangesTheDataBack) {
    // Typing replaces a selected text. Without the selection, the old "Bo" would still be part of
    // the result.
    ScriptedDisplay display({CharEvent(U'A'), CharEvent(U'n'), KeyEvent(Key::Enter)});
    CDerivedTestDialog dialog;
    dialog.name = L"Bo";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The name was written into the edit, selected as the first focus, and replaced.
    EXPECT_EQ(dialog.name, L"An");
}

TEST_F(MessageMaps, ADialogEndedWhileItStartsNeverWaitsForInput) {
    // The queued Enter is bait: if the dialog waited for input, it would press OK and DoModal
    // would return IDOK instead of 77.
    ScriptedDisplay display({KeyEvent(Key::Enter)});
    CDerivedTestDialog dialog;
    dialog.endAtStart = true;
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_TRUE(dialog.ranAfterEnd);
    EXPECT_TRUE(calls.empty());
}

// While the window lives, FromHandle must return the same object for its handle; once the window
// is destroyed, the same handle value must give null.
TEST_F(MessageMaps, TemporaryObjectsStandForHandlesAndStaleOnesForNothing) {
    const HWND window = CreateWindowExW(0, WC_STATICW, L"t", WS_POPUP, 0, 0, 5, 1, nullptr, nullptr,
                                        nullptr, nullptr);
    CWnd* first = CWnd::FromHandle(window);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CWnd::FromHandle(window), first);
    EXPECT_EQ(first->m_hWnd, window);
    DestroyWindow(window);
    EXPECT_EQ(CWnd::FromHandle(window), nullptr);
    CWnd none;
    none.SetWindowText(L"x"); // a CWnd without a window does nothing
    EXPECT_EQ(none.GetDlgItem(1), nullptr);
    EXPECT_FALSE(none.PostMessage(WM_USER));
}

} // namespace
