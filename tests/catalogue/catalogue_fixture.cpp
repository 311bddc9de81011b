/*
 * Gives the catalogue tests their surroundings and a readable form of the result. The resource
 * library is loaded once per suite, while the output sink is set anew for each test and collects
 * lines in printed. A test calls UseCatalogue, then the dialog's LoadCatalogue, and compares what
 * RecordsOf copies out of the dialog's list.
 */
#include "catalogue_fixture.h"

#include "module/ModuleEntry.h"
#include "zorn/command_line.h"

#include <cstdlib>
#include <fstream>

void PrintTo(const RecordText& record, std::ostream* out) {
    *out << ::testing::PrintToString(record.name) << (record.readOnly ? " read-only" : "")
         << " type " << record.typeIndex << " storage " << record.storageIndex << " value "
         << ::testing::PrintToString(record.catalogueValue) << " description "
         << ::testing::PrintToString(record.description);
}

std::vector<RecordText> RecordsOf(const CKorvel& dialog) {
    std::vector<RecordText> result;
    // GetNext returns the current element and moves the position on, becoming null after the last;
    // an empty list starts at null.
    POSITION position = dialog.records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(dialog.records.GetNext(position));
        result.push_back({record->name.str(), record->readOnly, record->typeIndex,
                          record->storageIndex, record->catalogueValue.str(),
                          record->description.str()});
    }
    return result;
}

void CatalogueTest::SetUpTestSuite() {
#ifndef _WIN32
    // On Windows the build's libraries are on the test's search path.
    platform::SetHostModuleFolder(KORVEL_BIN_DIR);
#endif
    // Must follow the folder setting above, which tells where the library lies.
    resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
    ASSERT_NE(resourceLibrary, nullptr);
}

void CatalogueTest::TearDownTestSuite() {
    FreeLibrary(resourceLibrary);
    resourceLibrary = nullptr;
#ifndef _WIN32
    platform::SetHostModuleFolder(nullptr);
#endif
}

void CatalogueTest::SetUp() {
    zorn::SetOutputSink([this](const std::wstring& line) { printed.push_back(line); });
}

void CatalogueTest::TearDown() {
    // The sink's lambda holds this, so it must be gone before the fixture is destroyed.
    zorn::SetOutputSink(nullptr);
}

void CatalogueTest::UseCatalogue(const std::string& bytes) {
    const std::filesystem::path path = folder / "korvel.dat";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // load; binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
    dialog.cataloguePath = Wide(path);
}

CString CatalogueTest::Wide(const std::filesystem::path& path) {
    const std::string narrow = path.string();
    return CString(std::wstring(narrow.begin(), narrow.end()));
}
