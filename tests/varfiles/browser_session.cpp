/*
 * Runs the browser dialog inside the test process and lets a test act on it while it is up. The
 * suite's set-up loads the resource library and connects the unit code to the host's variables;
 * each test then starts with reset variables, a captured command line and a current folder of its
 * own. WithBrowser shows the dialog modally and calls the test's function from a scripted step.
 * Answers to message boxes are queued in the fixture and handed to the display just before that
 * function, so AnswerMessageBox has to be called before WithBrowser.
 */
#include "browser_session.h"

#include "module/ModuleEntry.h"

#include "korvel_test/run_zorn.h"
#include "zorn/command_line.h"
#include "zorn/profile.h"
#include "zorn/sysvars.h"
#include "zorn/unit_settings.h"

#include "IxTreskoRes/resource_ids.h"

#include <fstream>
#include <sstream>

namespace varfilestest {
namespace {

std::wstring WindowText(HWND window) {
    // Starts zeroed, so a window without text gives an empty string; longer texts are cut at 4095
    // characters.
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return text;
}

// The message box's text: its static control that is not the icon.
std::wstring MessageText(HWND box) {
    std::wstring text;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == 0xFFFF) {
            text = WindowText(child);
        }
    }
    return text;
}

} // namespace

// Entry("LUNITS", "Integer") gives *LUNITS|Integer|Drawing|"0" and an empty line. Each entry ends
// its own lines, so entries can be joined with +.
std::string Entry(const std::string& name, const std::string& type, bool readOnly) {
    return (readOnly ? "#" : "*") + name + "|" + type + "|Drawing|\"0\"\n\n";
}

CString Wide(const std::filesystem::path& path) {
    return CString(WideText(path.string()).c_str());
}

std::wstring WideText(const std::string& text) {
    // Each char becomes one wide character with no decoding, which is right for ASCII text.
    return std::wstring(text.begin(), text.end());
}

std::wstring Exact(const wchar_t* name) {
    return zorn::SysVars::Instance().ExactText(name);
}

void SetExact(const wchar_t* name, const std::wstring& text) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(zorn::SysVars::Instance().FromText(name, text)) << name;
}

void BrowserSession::SetUpTestSuite() {
    platform::SetHostModuleFolder(KORVEL_BIN_DIR);
    resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
    ASSERT_NE(resourceLibrary, nullptr);
    // Dialog data for this run only: no profile is read or written.
    zorn::UseProfile({});
    zorn::units::SetVariableAccess({&ixedGetVar, &zorn_free});
}

// Undoes SetUpTestSuite in reverse order.
void BrowserSession::TearDownTestSuite() {
    zorn::units::SetVariableAccess({});
    FreeLibrary(resourceLibrary);
    resourceLibrary = nullptr;
    platform::SetHostModuleFolder(nullptr);
}

void BrowserSession::SetUp() {
    // The variables live in one instance for the whole process, so values set by an earlier test
    // would otherwise show up in this one.
    for (const auto storage : {zorn::Storage::Drawing, zorn::Storage::Viewport,
                               zorn::Storage::NotSaved, zorn::Storage::Registry}) {
        zorn::SysVars::Instance().ResetToDefaults(storage);
    }
    // The sink holds a pointer to this fixture, which is destroyed after each test, so TearDown
    // must clear it.
    zorn::SetOutputSink([this](const std::wstring& line) { printed.push_back(line); });
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
}

void BrowserSession::TearDown() {
    std::filesystem::current_path(previousFolder);
    zorn::SetOutputSink(nullptr);
}

void BrowserSession::WithBrowser(const std::string& catalogue,
                                 const std::function<void(CKorvel&)>& during) {
    const std::filesystem::path path = folder.Write("korvel.dat", catalogue);
    uitest::ScriptedDisplay display;
    ResourceScope scope;
    CKorvel dialog;
    dialog.cataloguePath = Wide(path);
    display.Add(std::function<void()>([&] {
        // The window exists only while DoModal runs, so its handle is taken here; the message box
        // steps compare the topmost window with it.
        browserWindow = dialog.GetSafeHwnd();
        // The answers go in before the call below: that call does not return while a message box
        // is up, so nothing could be queued for the box by then.
        for (auto& answer : pendingAnswers) {
            display.Add(answer);
        }
        pendingAnswers.clear();
        during(dialog);
    }));
    dialog.DoModal();
}

void BrowserSession::WithShippedCatalogue(const std::function<void(CKorvel&)>& during) {
    // Read in binary so that the copy has the same line ends as the original. A file that cannot
    // be opened gives an empty text, which the assertion catches.
    std::ifstream in(korvel::test::SupportFolder() / "korvel.dat", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty()) << "no shipped catalogue in " << korvel::test::SupportFolder();
    WithBrowser(text.str(), during);
}

void BrowserSession::AnswerMessageBox(std::wstring& text) {
    // Two steps, one to read the box and one to close it. The text is held by reference and filled
    // only while the browser runs, so the caller's string must live until then.
    pendingAnswers.push_back(std::function<void()>([this, &text] {
        HWND box = platform::ui::TopmostWindow();
        text = box != nullptr && box != browserWindow ? WindowText(box) + L": " + MessageText(box)
                                                      : L"(no message box)";
    }));
    // Built in place: moving a variant that holds the event made GCC warn of an unset
    // function in the other alternative.
    pendingAnswers.emplace_back(std::in_place_type<platform::ui::InputEvent>,
                                uitest::KeyEvent(platform::ui::Key::Enter));
}

void BrowserSession::Select(CKorvel& dialog, const std::vector<int>& items) {
    // Index -1 addresses all items of a multiple-selection list, so this clears the selection
    // first.
    dialog.variableList.SetSel(-1, FALSE);
    for (const int item : items) {
        dialog.variableList.SetSel(item, TRUE);
    }
}

std::vector<std::wstring> BrowserSession::ListNames(CKorvel& dialog) {
    std::vector<std::wstring> names;
    for (int i = 0; i < dialog.variableList.GetCount(); ++i) {
        CString text;
        dialog.variableList.GetText(i, text);
        names.push_back(text.str());
    }
    return names;
}

std::wstring BrowserSession::Written(const std::string& name) const {
    return L"The file " + WideText(File(name).string()) + L" was written.";
}

std::vector<std::string> BrowserSession::Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(Read(name));
    std::string line;
    // getline splits at LF and leaves the CR as the last character, which is checked and then
    // removed. The check does not stop the loop, so each line without a CR is reported.
    while (std::getline(in, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "no CR LF after: " << line;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace varfilestest
