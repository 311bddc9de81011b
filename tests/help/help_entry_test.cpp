// The library as a module loads it: "HHCtrl.ocx", export 15, a help window in the window
// system, driven through the automation protocol of the headless display.
#include "help_file_fixture.h"

#include "platform/headless.h"
#include "platform/utf8.h"
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/library.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using HtmlHelpEntry = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr const wchar_t* kTopic = L"/html/korvel.htm";

// Holds up to 8191 characters and the terminator; longer text is cut. The buffer starts zeroed, so
// a call that writes nothing gives an empty string.
std::wstring TextOf(HWND window) {
    wchar_t text[8192] = {};
    GetWindowTextW(window, text, 8192);
    return text;
}

// Passes the address as an integer, as the entry takes it. Only the pointer travels, so the string
// must outlive the call.
DWORD_PTR Topic(const wchar_t* topic) {
    return reinterpret_cast<DWORD_PTR>(topic);
}

// Loads the library once for the suite and calls it through entry_, while each test starts without
// a display and ends without windows. Show opens a topic directly; Automate then plays input lines
// against whatever windows are open.
class HelpEntry : public help_test::ScratchFolder {
protected:
    static void SetUpTestSuite() {
        // Comes before the load, because LoadLibraryW is given a bare file name without a folder.
        platform::SetHostModuleFolder(KORVEL_BIN_DIR);
        module_ = LoadLibraryW(L"HHCtrl.ocx");
        ASSERT_NE(module_, nullptr);
        // The export has to be found by number: MAKEINTRESOURCEA puts 15 where a pointer to a name
        // would go.
        entry_ = reinterpret_cast<HtmlHelpEntry>(GetProcAddress(module_, MAKEINTRESOURCEA(15)));
        ASSERT_NE(entry_, nullptr);
    }
    void SetUp() override {
        ScratchFolder::SetUp();
        platform::ui::SetDisplay(nullptr);
        help_ = help_test::ShippedHelpFile().wstring();
    }
    void TearDown() override {
        // Asks for the top window anew each round, since destroying one can take others with it. A
        // help window left open would be reused by the next test's call.
        while (HWND top = platform::ui::TopmostWindow()) {
            DestroyWindow(top);
        }
        platform::ui::SetDisplay(nullptr);
        ScratchFolder::TearDown();
    }
    // Calls without an owner window; command 0 displays a topic. Gives the help window, or null
    // when nothing could be shown.
    HWND Show(const std::wstring& file, const wchar_t* topic = kTopic, UINT command = 0) {
        return entry_(nullptr, file.c_str(), command, Topic(topic));
    }
    // Runs automation lines against the open windows, as the modal loop of a dialog would,
    // and gives what they printed.
    std::string Automate(const std::string& lines) {
        std::istringstream input(lines);
        std::ostringstream output;
        platform::ui::HeadlessDisplay display(input, output);
        // The display is a local object, so it must be unset again before this method returns.
        platform::ui::SetDisplay(&display);
        for (;;) {
            // Runs before each wait, so that what the last event posted has taken effect when the
            // next line is read, for example a dump after a key.
            platform::ui::ProcessPostedMessages();
            const platform::ui::InputEvent event = display.WaitEvent();
            if (event.kind == platform::ui::InputEvent::Kind::EndOfInput) {
                break;
            }
            platform::ui::DispatchInput(event);
        }
        // Handles what was posted during the last wait, while the display is still set.
        platform::ui::ProcessPostedMessages();
        platform::ui::SetDisplay(nullptr);
        return output.str();
    }

    // Set once in SetUpTestSuite and shared by the tests. entry_ points into this library, so it
    // is good only while the library stays loaded.
    static HMODULE module_;
    static HtmlHelpEntry entry_;
    std::wstring help_;
};

HMODULE HelpEntry::module_ = nullptr;
HtmlHelpEntry HelpEntry::entry_ = nullptr;

TEST_F(HelpEntry, OnlyExport15IsTheEntry) {
    EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCEA(14)), nullptr);
    EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCEA(16)), nullptr);
}

TEST_F(HelpEntry, MissingOrBadFilesAndTopicsShowNothing) {
    const std::string shipped = help_test::ReadBytes(help_test::ShippedHelpFile());
    std::string damaged = shipped;
    // The same damage as in the archive's own tests: the second byte after the four letters is
    // changed.
    damaged[shipped.find("LZXC") + 5] = '\x9B';
    const std::wstring files[] = {
        (Folder() / "none.chm").wstring(),
        Folder().wstring(),
        Write("empty.chm", "").wstring(),
        Write("text.chm", "<html>not compiled</html>").wstring(),
        Write("cut.chm", shipped.substr(0, shipped.size() / 2)).wstring(),
        Write("damaged.chm", damaged).wstring(),
    };
    for (const auto& file : files) {
        EXPECT_EQ(Show(file), nullptr) << platform::WideToUtf8(file);
    }
    EXPECT_EQ(Show(help_, L"/html/nosuch.htm"), nullptr);
    // A null file name, then a null topic: both must be turned down before they are read as
    // strings.
    EXPECT_EQ(entry_(nullptr, nullptr, 0, Topic(kTopic)), nullptr);
    EXPECT_EQ(entry_(nullptr, help_.c_str(), 0, 0), nullptr);
    EXPECT_EQ(Show(help_, kTopic, 1), nullptr); // only "display a topic" is known
    // The test began without windows, so this shows that none of the failed calls left one behind.
    EXPECT_EQ(platform::ui::TopmostWindow(), nullptr);
}

TEST_F(HelpEntry, ShowsTheTopicInAHelpWindowOnTop) {
    const HWND window = Show(help_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(platform::ui::TopmostWindow(), window);
    EXPECT_EQ(TextOf(window), L"System Variable Browser");
    // Control 1 is the view with the page's text and takes the focus; control 2 holds text that
    // names the Tab key.
    const HWND view = GetDlgItem(window, 1);
    EXPECT_EQ(GetFocus(), view);
    const std::wstring text = TextOf(view);
    // A search backwards from position 0 can match only at the start, so 0 means that the text
    // begins with this heading.
    EXPECT_EQ(text.rfind(L"System Variable Browser\n=======================\n", 0), 0u);
    EXPECT_NE(text.find(L"OK and Cancel\n-------------"), std::wstring::npos);
    EXPECT_NE(TextOf(GetDlgItem(window, 2)).find(L"Tab"), std::wstring::npos);
}

TEST_F(HelpEntry, DumpShowsTheTextAndTheKeysFollowLinksAndGoBack) {
    ASSERT_NE(Show(help_), nullptr);
    // Four dumps, one output line each: the page as opened, after two Tabs, after Enter on the
    // marked link, and after Backspace. The getline calls below rely on that order.
    const std::string out = Automate("dump\nkey Tab\nkey Tab\ndump\nkey Enter\ndump\n"
                                     "key Backspace\ndump\nkey Escape\n");
    std::istringstream lines(out);
    std::string first, marked, followed, back;
    std::getline(lines, first);
    std::getline(lines, marked);
    std::getline(lines, followed);
    std::getline(lines, back);
    EXPECT_NE(first.find("\"caption\":\"System Variable Browser\""), std::string::npos) << first;
    // The dump escapes line breaks, so a backslash and an n are looked for, not a real line break.
    EXPECT_NE(first.find("System Variable Browser\\n======================="), std::string::npos);
    // The first link is "The catalogue" in the text; the second the first of the contents.
    EXPECT_NE(marked.find("\"text\":\"Link to #dialog\""), std::string::npos) << marked;
    EXPECT_NE(followed.find("What the dialog shows\\n---------------------"), std::string::npos);
    EXPECT_NE(back.find("\"caption\":\"System Variable Browser\""), std::string::npos);
    // Going back restores the marked link as well as the page.
    EXPECT_NE(back.find("\"text\":\"Link to #dialog\""), std::string::npos) << back;
    EXPECT_EQ(platform::ui::TopmostWindow(), nullptr); // Escape closed it
}

TEST_F(HelpEntry, AClickOnALinkFollowsIt) {
    const HWND window = Show(help_);
    ASSERT_NE(window, nullptr);
    const HWND view = GetDlgItem(window, 1);
    const std::wstring text = TextOf(view);
    // Where "Narrowing the list with a mask" shows in the contents.
    const std::size_t at = text.find(L"* Narrowing");
    ASSERT_NE(at, std::wstring::npos);
    // Line breaks before the entry give its row, counted from 0: three breaks before it mean row
    // 3. This holds while each line of text takes one row and the view is not scrolled.
    const auto row = static_cast<LONG>(std::count(text.begin(), text.begin() + at, L'\n'));
    // Column 4 lies inside the link's words, past the bullet and the space: if the bullet is at
    // column 0, the N is at 2.
    POINT point{4, row};
    // The mouse event carries screen positions, while the row was counted inside the view.
    ClientToScreen(view, &point);
    platform::ui::InputEvent click;
    click.kind = platform::ui::InputEvent::Kind::Mouse;
    click.x = point.x;
    click.y = point.y;
    click.mouse = platform::ui::MouseAction::LeftDown;
    platform::ui::DispatchInput(click);
    // No posted messages are run in this test, so the new page must be up by the time
    // DispatchInput returns.
    EXPECT_EQ(TextOf(window), L"Narrowing the List with a Mask");
}

TEST_F(HelpEntry, ALaterCallShowsItsTopicInTheSameWindow) {
    const HWND first = Show(help_);
    ASSERT_NE(first, nullptr);
    const HWND second = Show(help_, L"/html/mask.htm");
    EXPECT_EQ(second, first);
    EXPECT_EQ(TextOf(first), L"Narrowing the List with a Mask");
    // Null tells of the failure even though the window from the earlier calls is still open.
    EXPECT_EQ(Show(help_, L"/html/nosuch.htm"), nullptr);
    EXPECT_EQ(TextOf(first), L"Narrowing the List with a Mask"); // a failed call changes nothing
}

TEST_F(HelpEntry, ClosingTheWindowGivesTheFocusBack) {
    const HWND owner = CreateWindowExW(0, WC_EDITW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 3,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    // The owner must have the focus before the help opens, or there would be nothing to give back.
    SetFocus(owner);
    const HWND window = entry_(owner, help_.c_str(), 0, Topic(kTopic));
    ASSERT_NE(window, nullptr);
    // Without this, the last focus check would also pass if the help window had never taken the
    // focus.
    EXPECT_NE(GetFocus(), owner);
    // SendMessageW returns only after the close has been handled, so the window can be checked at
    // once.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetFocus(), owner);
    DestroyWindow(owner);
}

} // namespace
