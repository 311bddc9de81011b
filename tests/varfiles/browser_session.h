// The browser run in this process, over a catalogue of the test's own and the host's own
// variables: the resource library loaded as at the module's load, the host's command line
// captured, the current folder a fresh one (where the restore log lands), and the test's
// steps run while the dialog is up.
#pragma once

#include "dialog/Korvel.h"

#include "korvel_test/temp_folder.h"
#include "scripted_display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace varfilestest {

// One catalogue entry with an empty description: "*NAME|Type|Drawing|\"0\"", or "#NAME..."
// for a read-only one.
std::string Entry(const std::string& name, const std::string& type, bool readOnly = false);

// A path as the module takes it.
CString Wide(const std::filesystem::path& path);
std::wstring WideText(const std::string& text);

// The host's exact text of a variable, and setting one by it.
std::wstring Exact(const wchar_t* name);
void SetExact(const wchar_t* name, const std::wstring& text);

class BrowserSession : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs the browser over the catalogue and calls `during` once, while it is up (the list
    // filled, its first item selected); the browser is then cancelled. Message boxes shown
    // during the call are answered by the steps of AnswerMessageBox.
    void WithBrowser(const std::string& catalogue, const std::function<void(CKorvel&)>& during);
    void WithShippedCatalogue(const std::function<void(CKorvel&)>& during);
    // The next message box that comes up is read into `text` as "caption: text" and closed
    // with Enter (OK); "(no message box)" when the browser is still the topmost window.
    void AnswerMessageBox(std::wstring& text);

    // Selects exactly these items of the list (none: deselects all).
    static void Select(CKorvel& dialog, const std::vector<int>& items);
    // The names of the list's items, in order.
    static std::vector<std::wstring> ListNames(CKorvel& dialog);

    // A file in the test's folder, and its bytes.
    std::filesystem::path File(const std::string& name) const { return folder / name; }
    std::string Read(const std::string& name) const { return folder.Read(name); }
    // The file's lines without their CR LF ends; fails the test on a line that lacks CR.
    std::vector<std::string> Lines(const std::string& name) const;
    // What the command line says of a file written whole.
    std::wstring Written(const std::string& name) const;

    korvel::test::TempFolder folder;
    std::vector<std::wstring> printed;

private:
    std::filesystem::path previousFolder;
    HWND browserWindow = nullptr;
    std::vector<uitest::Step> pendingAnswers;
};

} // namespace varfilestest
