// Whatever the catalogue holds, the loader takes every line and never fails on content.
#include "catalogue_fixture.h"

#include "IxTreskoRes/resource_ids.h"
#include "module/ModuleEntry.h"

#include <random>

namespace {

struct ContentCase {
    const char* what;
    std::string file;
    std::vector<RecordText> records;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's label in a
// failure instead of the struct's raw bytes.
void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.what;
}

class OddContent : public CatalogueTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(OddContent, IsReadAsEntries) {
    const ContentCase& c = GetParam();
    UseCatalogue(c.file);
    EXPECT_TRUE(dialog.LoadCatalogue());
    EXPECT_EQ(RecordsOf(dialog), c.records);
    EXPECT_EQ(dialog.catalogueCount, static_cast<int>(c.records.size()));
}

using namespace std::string_literals;

// A line of blanks is trimmed to nothing but still counts as an entry: of three such lines the
// second, kept untrimmed, is the description of the first, and the third starts a record whose
// description is empty. The s suffix keeps the length of a literal holding NUL bytes; a plain
// literal would end at the first one. With the NUL inside, "Real" and "Not Saved" match no table
// word and give index 0 instead of 5 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddContent,
    ::testing::Values(ContentCase{"only blanks", "      ", {{L"", false, 0, 0, L"", L""}}},
                      ContentCase{"blank lines",
                                  "   \n \t \n   \n",
                                  {{L"", false, 0, 0, L"", L" \t "}, {L"", false, 0, 0, L"", L""}}},
                      ContentCase{"only a bar", "|", {{L"", false, 0, 0, L"", L""}}},
                      ContentCase{"only bars", "||||||||\n||\n", {{L"", false, 0, 0, L"", L"||"}}},
                      ContentCase{"NUL bytes stay in the text",
                                  "*A\0B|Real|Drawing|\"1\0\"\nd\0e\n"s,
                                  {{L"A\0B"s, false, 5, 0, L"1\0"s, L"d\0e"s}}},
                      ContentCase{"a word with a NUL byte inside is no table word",
                                  "*A|Real\0|Not Saved\0|x\nd\n"s,
                                  {{L"A", false, 0, 0, L"x", L"d"}}}));

// The fixed seed yields the same 65536 bytes in each run, so a failure can be repeated. No
// particular records are expected, only that some exist and that the dialog's count agrees with
// its list.
TEST_F(CatalogueTest, BinaryGarbageLoads) {
    std::mt19937 random(20240601);
    std::string bytes(1 << 16, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    UseCatalogue(bytes);
    EXPECT_TRUE(dialog.LoadCatalogue());
    EXPECT_GT(dialog.catalogueCount, 0);
    EXPECT_EQ(dialog.catalogueCount, dialog.records.GetCount());
}

TEST_F(CatalogueTest, LinesOfManyMegabytesLoad) {
    const std::size_t length = 12 << 20;
    std::string entry(length, 'x');
    // The mark makes the entry read-only and is not part of the name. With the bar at offset
    // 6291456 of 12582912, the name has 6291455 characters and the field after the bar just as
    // many; being the last field, it also serves as the value.
    entry[0] = '#';
    entry[length / 2] = '|';
    UseCatalogue(entry + "\n" + std::string(length, 'd') + "\n");
    ASSERT_TRUE(dialog.LoadCatalogue());
    const std::vector<RecordText> records = RecordsOf(dialog);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].readOnly);
    EXPECT_EQ(records[0].name.size(), length / 2 - 1);
    EXPECT_EQ(records[0].catalogueValue.size(), length - length / 2 - 1);
    EXPECT_EQ(records[0].description.size(), length);
}

// A file that cannot be read as a catalogue is reported with its path; nothing is loaded.
TEST_F(CatalogueTest, UnopenableFileIsReportedWithItsPath) {
    // Three ways to fail: a folder in place of a file, a missing file, and a file in a missing
    // folder.
    const std::filesystem::path paths[] = {Folder(), Folder() / "missing.dat",
                                           Folder() / "no folder" / "korvel.dat"};
    const CString format = LoadResString(IDS_CANNOT_OPEN_FILE);
    // Without this check a text that failed to load would make the expected message empty.
    ASSERT_FALSE(format.IsEmpty());
    for (const std::filesystem::path& path : paths) {
        // The sink only appends, so the previous path's message must go before the comparison with
        // exactly one line.
        printed.clear();
        dialog.cataloguePath = Wide(path);
        EXPECT_FALSE(dialog.LoadCatalogue()) << path;
        CString expected;
        expected.Format(format, dialog.cataloguePath);
        EXPECT_EQ(printed, std::vector<std::wstring>{expected.str()}) << path;
        EXPECT_NE(expected.Find(dialog.cataloguePath), -1);
        EXPECT_EQ(dialog.catalogueCount, 0);
    }
}

} // namespace
