// zorn.exe with KORVEL open, driven from this second program as a user's tools would: the
// dialog found by its caption once it is visible, its list read with list-box messages, text
// set and buttons pressed with window messages, and the host's command line read back.
#include "korvel_test/process.h"
#include "korvel_test/run_zorn.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kCaption[] = L"Korvel - System Variables";
constexpr int kMask = 1193;
constexpr int kList = 1204;
constexpr int kNewValue = 1206;
constexpr int kSave = 1196;
constexpr int kHelp = 0xE146;

// Waits until `done` holds, for at most ten seconds.
bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

struct WindowSearch {
    DWORD process;
    const wchar_t* className;
    const wchar_t* caption;
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
    auto* s = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t cls[64] = {};
    wchar_t text[128] = {};
    GetClassNameW(window, cls, 64);
    SendMessageTimeoutW(window, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        1000, nullptr);
    if (owner == s->process && window != s->except && IsWindowVisible(window) &&
        (s->className == nullptr || lstrcmpiW(cls, s->className) == 0) &&
        (s->caption == nullptr || lstrcmpW(text, s->caption) == 0)) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

// A window of the host's process, other than `except`, that is visible with the caption it
// was made for (any caption for null).
HWND VisibleWindow(DWORD process, const wchar_t* className, const wchar_t* caption,
                   HWND except = nullptr) {
    WindowSearch search{process, className, caption, except, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// zorn.exe with its standard input and output on pipes; what it prints is collected.
class Host {
public:
    explicit Host(std::vector<std::string> arguments) : process_(Run(std::move(arguments))) {}
    // The host is asked to quit by the test; it is given the time to do so.
    ~Host() { process_.Finish(); }

    bool started() const { return process_.started(); }
    DWORD id() const { return process_.id(); }

    void Type(const std::string& line) { process_.Write(line + "\r\n"); }
    std::string Output() const { return process_.out(); }
    bool WaitForOutput(const std::string& text) { return process_.WaitForOutput(text); }

private:
    static korvel::test::ProcessRun Run(std::vector<std::string> arguments) {
        korvel::test::ProcessRun run;
        run.program = korvel::test::ZornProgram();
        run.args = std::move(arguments);
        run.guardSeconds = 60;
        return run;
    }

    korvel::test::RunningProcess process_;
};

std::vector<std::wstring> ListItems(HWND list) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(text);
    }
    return items;
}

// The window that has the focus in the thread of `window`.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus
                                                                              : nullptr;
}

std::wstring Text(HWND window) {
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

class KorvelOnWindows : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        profile =
            std::wstring(temp) + L"korvel-test-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
        DeleteFileW(profile.c_str());
    }
    void TearDown() override { DeleteFileW(profile.c_str()); }

    // Starts the host and KORVEL; the dialog once it is up, or null where no display lets
    // windows be made.
    HWND OpenBrowser(Host& host) {
        if (!host.started()) {
            ADD_FAILURE() << "zorn.exe did not start";
            return nullptr;
        }
        host.Type("KORVEL");
        HWND dialog = nullptr;
        WaitFor(
            [&] { return (dialog = VisibleWindow(host.id(), L"#32770", kCaption)) != nullptr; });
        if (dialog != nullptr) {
            // Filled once its initialisation has run: the list has its items.
            WaitFor([&] { return SendMessageW(GetDlgItem(dialog, kList), LB_GETCOUNT, 0, 0) > 0; });
        }
        return dialog;
    }

    // As a click on a list item: the item selected, the dialog told.
    static void Choose(HWND dialog, int index) {
        const HWND list = GetDlgItem(dialog, kList);
        SendMessageW(list, LB_SETSEL, FALSE, -1);
        SendMessageW(list, LB_SETSEL, TRUE, index);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }

    std::vector<std::string> Arguments() const {
        const std::u8string path = std::filesystem::path(profile).u8string();
        return {"--profile", std::string(path.begin(), path.end())};
    }

    std::wstring profile;
};

TEST_F(KorvelOnWindows, TheListComesFromTheCatalogueAndTheMaskNarrowsIt) {
    Host host(Arguments());
    const HWND dialog = OpenBrowser(host);
    if (dialog == nullptr) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    const std::vector<std::wstring> all = ListItems(GetDlgItem(dialog, kList));
    ASSERT_GT(all.size(), 20u);
    EXPECT_EQ(all.front(), L"LUNITS"); // the catalogue's first entry
    SendMessageW(GetDlgItem(dialog, kMask), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"*SIZE"));
    std::vector<std::wstring> narrowed;
    ASSERT_TRUE(WaitFor([&] {
        narrowed = ListItems(GetDlgItem(dialog, kList));
        return !narrowed.empty() && narrowed.size() < all.size();
    }));
    for (const std::wstring& name : narrowed) {
        EXPECT_EQ(name.substr(name.size() - 4), L"SIZE") << std::string(name.begin(), name.end());
    }
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    host.Type("QUIT");
}

TEST_F(KorvelOnWindows, ANewValueIsSetAtOk) {
    Host host(Arguments());
    const HWND dialog = OpenBrowser(host);
    if (dialog == nullptr) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    const std::vector<std::wstring> all = ListItems(GetDlgItem(dialog, kList));
    int grip = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == L"GRIPSIZE") {
            grip = static_cast<int>(i);
        }
    }
    ASSERT_GE(grip, 0);
    Choose(dialog, grip);
    const HWND value = GetDlgItem(dialog, kNewValue);
    ASSERT_TRUE(WaitFor([&] { return Text(value) == L"5"; }));
    // Into the value as with Tab, typed over, then OK.
    PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(value), TRUE);
    ASSERT_TRUE(WaitFor([&] { return FocusOf(dialog) == value; }));
    PostMessageW(value, WM_CHAR, L'7', 1);
    ASSERT_TRUE(WaitFor([&] { return Text(value) == L"7"; }));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    host.Type("SETVAR GRIPSIZE");
    EXPECT_TRUE(host.WaitForOutput("GRIPSIZE = 7")) << host.Output();
    host.Type("QUIT");
}

// The file name goes into the file dialog's name field: the edit of its name box (a
// ComboBoxEx, which gives its edit on asking) in the Explorer-style dialog, the plain edit in
// the old one.
HWND FileNameField(HWND fileDialog) {
    constexpr int kNameBox = 0x47C;
    constexpr int kNameEdit = 0x480;
    constexpr UINT kGetEditControl = WM_USER + 7; // CBEM_GETEDITCONTROL
    if (const HWND box = GetDlgItem(fileDialog, kNameBox)) {
        if (const HWND edit = reinterpret_cast<HWND>(SendMessageW(box, kGetEditControl, 0, 0))) {
            return edit;
        }
    }
    return GetDlgItem(fileDialog, kNameEdit);
}

std::string FileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string bytes;
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        bytes.append(buffer, n);
    }
    CloseHandle(file);
    return bytes;
}

TEST_F(KorvelOnWindows, TheFilteredVariablesAreSavedByteForByteAsOnLinux) {
    Host host(Arguments());
    const HWND dialog = OpenBrowser(host);
    if (dialog == nullptr) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    const std::wstring saved = profile + L".svf";
    DeleteFileW(saved.c_str());
    SendMessageW(GetDlgItem(dialog, kMask), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"*SIZE"));
    ASSERT_TRUE(WaitFor([&] { return Text(GetDlgItem(dialog, kSave)) == L"Save filtered..."; }));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kSave, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, kSave)));
    HWND fileDialog = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        fileDialog = VisibleWindow(host.id(), L"#32770", nullptr, dialog);
        return fileDialog != nullptr && FileNameField(fileDialog) != nullptr;
    }));
    SendMessageW(FileNameField(fileDialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(saved.c_str()));
    PostMessageW(fileDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The shipped catalogue's variables that end in SIZE, in its order, with their defaults.
    const std::string expected =
        "_CURSORSIZE 5\r\n_GRIPSIZE 5\r\n_TEXTSIZE 2.5000\r\n_PDSIZE 0.0000\r\n";
    EXPECT_TRUE(WaitFor([&] { return FileBytes(saved) == expected; })) << FileBytes(saved);
    EXPECT_TRUE(host.WaitForOutput("was written.")) << host.Output();
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    host.Type("QUIT");
    DeleteFileW(saved.c_str());
}

// Help asked for by the Help button and by F1 in the focused field, as a user would.
class HelpAsked : public KorvelOnWindows, public ::testing::WithParamInterface<bool> {};

TEST_P(HelpAsked, ShowsTheHtmlHelpWindow) {
    Host host(Arguments());
    const HWND dialog = OpenBrowser(host);
    if (dialog == nullptr) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    if (GetParam()) {
        // A real key press: the system makes WM_HELP of the input itself, which a posted
        // WM_KEYDOWN would not give.
        SetForegroundWindow(dialog);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog; }));
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = VK_F1;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ASSERT_EQ(SendInput(2, keys, sizeof keys[0]), 2u);
    } else {
        PostMessageW(dialog, WM_COMMAND, kHelp, 0);
    }
    HWND help = nullptr;
    EXPECT_TRUE(WaitFor(
        [&] { return (help = VisibleWindow(host.id(), L"HH Parent", nullptr)) != nullptr; }));
    if (help != nullptr) {
        PostMessageW(help, WM_CLOSE, 0, 0);
    }
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    host.Type("QUIT");
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndKey, HelpAsked, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "F1" : "HelpButton"; });

// Run with WINEDLLOVERRIDES naming hhctrl.ocx, as Wine reads it only from the environment a
// program starts in: the host then cannot load HTML Help.
TEST_F(KorvelOnWindows, WithoutHtmlHelpAMessageSaysSo) {
    wchar_t overrides[256] = {};
    GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 256);
    if (std::wstring(overrides).find(L"hhctrl.ocx=") == std::wstring::npos) {
        GTEST_SKIP() << "HTML Help is not turned off in this run";
    }
    Host host(Arguments());
    const HWND dialog = OpenBrowser(host);
    if (dialog == nullptr) {
        GTEST_SKIP() << "no display: the dialog cannot be made";
    }
    PostMessageW(dialog, WM_COMMAND, kHelp, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        return (box = VisibleWindow(host.id(), L"#32770", L"Tresko Tools Help")) != nullptr;
    }));
    EXPECT_NE(FindWindowExW(box, nullptr, L"Static", L"HTML Help not installed"), nullptr);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    host.Type("QUIT");
}

} // namespace
