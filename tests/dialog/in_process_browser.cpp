/*
 * Runs the browser's dialog modally inside the test process. The suite loads the resource library
 * once and hands over an empty profile; a test then captures the printed lines, writes a catalogue
 * and calls RunWith, whose script plays the events while DoModal blocks. Steps of that script can
 * use Then and Control on the running dialog.
 */
#include "in_process_browser.h"

#include "module/ModuleEntry.h"

#include "platform/window_system.h"
#include "zorn/command_line.h"
#include "zorn/profile.h"

void InProcessBrowser::SetUpTestSuite() {
    platform::SetHostModuleFolder(KORVEL_BIN_DIR);
    resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
    ASSERT_NE(resourceLibrary, nullptr);
    // Dialog data for this run only: no profile is read or written (the host says so).
    zorn::SetOutputSink([](const std::wstring&) {});
    zorn::UseProfile({});
    zorn::SetOutputSink(nullptr);
}

void InProcessBrowser::TearDownTestSuite() {
    FreeLibrary(resourceLibrary);
    resourceLibrary = nullptr;
    platform::SetHostModuleFolder(nullptr);
}

void InProcessBrowser::SetUp() {
    zorn::SetOutputSink([this](const std::wstring& line) { printed.push_back(line); });
}

void InProcessBrowser::TearDown() {
    // The sink holds this fixture's address, so it must go before the fixture does.
    zorn::SetOutputSink(nullptr);
}

void InProcessBrowser::UseCatalogue(const std::string& content) {
    const std::string path = folder.Write("korvel.dat", content).string();
    cataloguePath = CString(std::wstring(path.begin(), path.end()));
}

INT_PTR InProcessBrowser::RunWith(std::vector<uitest::Step> steps) {
    // Declared before the dialog and so destroyed after it: the script is there for all of
    // DoModal. Its beeps are copied out before it goes.
    uitest::ScriptedDisplay scripted(std::move(steps));
    ResourceScope scope;
    CKorvel dialog;
    dialog.cataloguePath = cataloguePath;
    const INT_PTR result = dialog.DoModal();
    beeps = scripted.beeps;
    return result;
}

// Each event as the modal loop takes one: the posted messages first, then the input.
void InProcessBrowser::Then(const std::vector<platform::ui::InputEvent>& events) {
    for (const platform::ui::InputEvent& event : events) {
        platform::ui::ProcessPostedMessages();
        platform::ui::DispatchInput(event);
    }
}

HWND InProcessBrowser::Control(int id) {
    return GetDlgItem(platform::ui::TopmostWindow(), id);
}
