// How the browser ends, and what it keeps of the mask.
#include "in_process_browser.h"

#include "zorn/dialog_data.h"

namespace {

using platform::ui::Key;
using uitest::CharEvent;
using uitest::KeyEvent;

// Dialog data lasts for the whole suite, so SetUp stores the mask anew for each test. Of the two
// catalogue entries "earlier*" matches EARLIER and not LATER, which keeps the mask in the edit at
// the start.
class ModalResult : public InProcessBrowser {
protected:
    void SetUp() override {
        InProcessBrowser::SetUp();
        zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", L"earlier*");
        UseCatalogue("*EARLIER|Integer|Drawing|\"0\"\n\n*LATER|Real|Drawing|\"0\"\n\n");
    }
    static std::wstring StoredMask() { return zorn::GetDialogData(L"Vexa:Korvel", L"LastMask"); }
};

TEST_F(ModalResult, OkAndCancelBothEndWithOkAndStoreTheMask) {
    for (const Key end : {Key::Enter, Key::Escape}) {
        // The first round leaves X stored, so the second needs the earlier mask put back.
        zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", L"earlier*");
        // The stored mask matched and is selected: the key typed replaces it.
        EXPECT_EQ(RunWith({CharEvent(U'X'), KeyEvent(end)}), IDOK);
        EXPECT_EQ(StoredMask(), L"X");
    }
    EXPECT_TRUE(printed.empty());
}

TEST_F(ModalResult, ACatalogueThatCannotBeReadEndsCancelledAndKeepsTheMask) {
    // No file of this name is written, so the run ends before the typed X can replace the stored
    // mask.
    const CString missing = cataloguePath + L".gone";
    cataloguePath = missing;
    EXPECT_EQ(RunWith({CharEvent(U'X'), KeyEvent(Key::Enter)}), IDCANCEL);
    EXPECT_EQ(StoredMask(), L"earlier*");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], L"The file " + missing.str() + L" cannot be opened.");
}

} // namespace
