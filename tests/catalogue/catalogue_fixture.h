// A browser with no window, its catalogue written into a folder of its own, the resource
// library loaded as at the module's load, and the command line captured.
#pragma once

#include "catalogue/SysRcd.h"
#include "dialog/Korvel.h"
#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// What one record holds once loaded, in a form that tests compare and print.
struct RecordText {
    std::wstring name;
    bool readOnly = false;
    int typeIndex = 0;
    int storageIndex = 0;
    std::wstring catalogueValue;
    std::wstring description;

    bool operator==(const RecordText&) const = default;
};
void PrintTo(const RecordText& record, std::ostream* out);

std::vector<RecordText> RecordsOf(const CKorvel& dialog);

class CatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the bytes into the folder and makes the file the dialog's catalogue.
    void UseCatalogue(const std::string& bytes);
    std::filesystem::path Folder() const { return folder.path(); }
    static CString Wide(const std::filesystem::path& path);

    CKorvel dialog;
    std::vector<std::wstring> printed;

private:
    korvel::test::TempFolder folder;
};
