// The browser as a user drives it: `zorn --headless` with a catalogue of the test's own on
// the support path, a profile of the test's own, and the automation protocol on its input.
#pragma once

#include "korvel_test/automation_script.h"
#include "korvel_test/dump.h"

#include "korvel_test/process.h"
#include "korvel_test/temp_folder.h"

#include "IxTreskoRes/resource_ids.h"
#include "win/commdlg.h"
#include "win/styles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dialogtest {

using korvel::test::Dump;
using korvel::test::EventName;
using korvel::test::EventNumber;
using korvel::test::IsDump;
using korvel::test::ReadJsonLine;

// Ids of the browser's controls and commands, and of the file dialogs' name edit.
enum BrowserId : int {
    kCurrentValue = IDC_CURRENT_VALUE,
    kDescription = IDC_DESCRIPTION,
    kCatalogueValue = IDC_CATALOGUE_VALUE,
    kMask = IDC_MASK,
    kMessage = IDC_MESSAGE,
    kLoad = IDC_LOAD,
    kSave = IDC_SAVE,
    kStorage = IDC_STORAGE,
    kType = IDC_TYPE,
    kList = IDC_VARIABLE_LIST,
    kNewValue = IDC_NEW_VALUE,
    kPendingMark = IDC_PENDING_MARK,
    kPendingCount = IDC_PENDING_COUNT,
    kOk = IDOK,
    kCancel = IDCANCEL,
    kYes = IDYES,
    kNo = IDNO,
    kHelp = ID_HELP,
    kSelectAll = ID_SELECT_ALL,
    kSelectNone = ID_SELECT_NONE,
// The system's Explorer-style dialog on Windows has its name box (cmb13) instead.
#ifdef _WIN32
    kFileName = 1148,
#else
    kFileName = IDC_FILE_NAME,
#endif
};

using korvel::test::Click;
using korvel::test::Menu;
using korvel::test::RightClick;
using korvel::test::Select;

// What one run printed, in order, and sorted by kind.
struct Output {
    std::vector<std::string> lines;
    std::vector<std::string> plain; // the host's command-line output
    std::vector<Dump> dumps;
    std::vector<int> beeps; // the beep types
    std::vector<std::string> errors;
    int exitCode = -1;
    std::string err;
};

// A path as the user types it into a file dialog: with the system's separator (the dialog of
// Windows takes no '/' in a name).
std::string NativePath(std::string path);

// A message box that a file dialog shows of its own (a name it refuses) with `caption` (none:
// not checked) and `text`, the stand-in's wording. On Windows the box is the system's, in its
// own words: that it is a message box with its text and OK alone is what is checked there.
void ExpectFileDialogMessage(const Dump& dump, const std::string& caption, const std::string& text);

// The standard error of a run without what the system itself writes there.
std::string HostErrors(const std::string& err);

// The run's output sorted by kind, whatever the way it ended.
Output SortOutput(const korvel::test::ProcessResult& result);

// What the command line says of a save file or script written whole.
std::string Written(const std::filesystem::path& file);

// One catalogue entry: its line ("*NAME|Type|Storage|\"value\"") and its description.
std::string Entry(const std::string& name, const std::string& type,
                  const std::string& storage = "Drawing", const std::string& value = "0",
                  const std::string& description = "");

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override;

    void UseCatalogue(const std::string& content);
    void UseShippedCatalogue();
    // Puts the shipped help file on the test's support path.
    void UseHelpFile();
    // Runs the host on the script (lines as typed, each ending in "\n").
    Output Run(const std::string& script);
    // Runs the host from another program folder, with `env` set on top of this process's.
    Output RunFrom(const std::filesystem::path& bin, const std::string& script,
                   const std::vector<std::pair<std::string, std::string>>& env = {});
    // The value that SETVAR shows for each name, after the script has run.
    std::vector<std::string> ValuesAfter(const std::string& script,
                                         const std::vector<std::string>& names);

    korvel::test::TempFolder support;
    korvel::test::TempFolder work;
};

// The last dump of a run; fails the test when there is none.
Dump LastDump(const Output& output);

// "SETVAR NAME\n" for each name: the host then prints "NAME = value".
std::string ShowValues(const std::vector<std::string>& names);
// The value texts of the "NAME = value" lines for those names, in order.
std::vector<std::string> ShownValues(const Output& output, const std::vector<std::string>& names);

} // namespace dialogtest
