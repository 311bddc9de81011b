// The browser run in this process, as the command runs it, on a display that plays a script
// of input events: the resource library loaded as at the module's load, dialog data kept for
// this run only, and the command line captured.
#pragma once

#include "dialog/Korvel.h"

#include "korvel_test/temp_folder.h"
#include "scripted_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class InProcessBrowser : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the catalogue and makes it the one the next run reads.
    void UseCatalogue(const std::string& content);
    // Runs the browser modally on the steps; gives its modal result.
    INT_PTR RunWith(std::vector<uitest::Step> steps);
    // For a step that runs while the browser is up: these events, played at once.
    void Then(const std::vector<platform::ui::InputEvent>& events);
    // The control of the running browser, for steps that aim at it.
    static HWND Control(int id);

    CString cataloguePath;
    std::vector<std::wstring> printed;
    std::vector<UINT> beeps; // of the last run

private:
    korvel::test::TempFolder folder;
};
