// The catalogue's entries, one small file each, and the records they give.
#include "catalogue_fixture.h"

#include "catalogue/SysRcd.h"

namespace {

struct LoadCase {
    const char* what;
    std::string file;
    std::vector<RecordText> records;
};

// Shows the case's label when a test fails, in place of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.what;
}

class Loads : public CatalogueTest, public ::testing::WithParamInterface<LoadCase> {};

// Besides the records and their count, a successful load must print nothing on the command line.
TEST_P(Loads, EveryEntryBecomesOneRecord) {
    const LoadCase& c = GetParam();
    UseCatalogue(c.file);
    EXPECT_TRUE(dialog.LoadCatalogue());
    EXPECT_EQ(RecordsOf(dialog), c.records);
    EXPECT_EQ(dialog.catalogueCount, static_cast<int>(c.records.size()));
    EXPECT_TRUE(printed.empty());
}

// The first character is dropped from the name whatever it is, and only # sets read-only. A
// missing field repeats the last one present: "XYZ" gives the name YZ and the value XYZ, and
// "*A|Short" looks up Short as storage too, finds no such word and falls to index 0. Only the ends
// of the entry line are trimmed, so " Drawing" after a bar keeps its blank and matches nothing. An
// empty line is skipped between entries but is the description right after an entry line: of the
// three behind A, the first is taken and two are skipped.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Loads,
    ::testing::Values(
        LoadCase{"empty file", "", {}},
        LoadCase{"read-only real",
                 "#ANGBASE|Real|Drawing|\"0\"\nDirection of angle 0\n",
                 {{L"ANGBASE", true, vtReal, scDrawing, L"0", L"Direction of angle 0"}}},
        LoadCase{"any mark, words in any case",
                 "*LUNITS|integer|DRAWING|\"2\"\nLinear units\n",
                 {{L"LUNITS", false, vtInteger, scDrawing, L"2", L"Linear units"}}},
        LoadCase{"no bar at all", "XYZ\n", {{L"YZ", false, 0, 0, L"XYZ", L""}}},
        LoadCase{"bar behind the second field",
                 "ABC|Real|\nd\n",
                 {{L"BC", false, vtReal, scDrawing, L"", L"d"}}},
        LoadCase{"too few fields repeat the last",
                 "*A|Short\nd\n",
                 {{L"A", false, vtShort, scDrawing, L"Short", L"d"}}},
        LoadCase{"fields behind the fourth are ignored",
                 "*A|String|Registry|\"x\"|more|more\nd\n",
                 {{L"A", false, vtString, scRegistry, L"x", L"d"}}},
        LoadCase{"file ends after the entry line",
                 "*A|Real|Drawing|\"1\"",
                 {{L"A", false, vtReal, scDrawing, L"1", L""}}},
        LoadCase{"blank line is an entry with the next line as description",
                 "*A|Real|Drawing|\"1\"\nd\n   \n*B|Real|Drawing|\"2\"\n",
                 {{L"A", false, vtReal, scDrawing, L"1", L"d"},
                  {L"", false, 0, 0, L"", L"*B|Real|Drawing|\"2\""}}},
        LoadCase{"empty lines between entries skipped, after an entry line the description",
                 "\n\n*A|Real|Drawing|\"1\"\n\n\n\n*B|Switch|Not Saved|\"0\"\nd\n\n",
                 {{L"A", false, vtReal, scDrawing, L"1", L""},
                  {L"B", false, vtSwitch, scNotSaved, L"0", L"d"}}},
        LoadCase{"every double quote removed",
                 "*A|String|Drawing|\"say \"\"hi\"\" \"now\"\"\nd\n",
                 {{L"A", false, vtString, scDrawing, L"say hi now", L"d"}}},
        LoadCase{"blanks and tabs at the ends trimmed, not inside",
                 " \t *A |Real| Drawing|\" 1 \" \t\n  d  \n",
                 {{L"A ", false, vtReal, 0, L" 1 ", L"  d  "}}},
        LoadCase{"blank after the mark belongs to the name",
                 "* A|Real|Drawing|\"1\"\nd\n",
                 {{L" A", false, vtReal, scDrawing, L"1", L"d"}}},
        LoadCase{"mark alone",
                 "#|Real|Registry|\"\"\nd\n",
                 {{L"", true, vtReal, scRegistry, L"", L"d"}}},
        LoadCase{"unknown words give index 0",
                 "*A|Float|Somewhere|\"1\"\nd\n",
                 {{L"A", false, vtPoint2D, scDrawing, L"1", L"d"}}},
        LoadCase{"description kept as it is",
                 "*A|Real|Drawing|\"1\"\nOne\\ntwo\\tthree | four\n",
                 {{L"A", false, vtReal, scDrawing, L"1", L"One\\ntwo\\tthree | four"}}},
        LoadCase{"CR LF line ends",
                 "*A|Real|Drawing|\"1\"\r\nd\r\n\r\n*B|Real|Drawing|\"2\"\r\ne\r\n",
                 {{L"A", false, vtReal, scDrawing, L"1", L"d"},
                  {L"B", false, vtReal, scDrawing, L"2", L"e"}}},
        LoadCase{"escapes of characters the code page lacks",
                 "*CAF\\U+00C9|String|Drawing|\"\\u+20AC\"\n\\U+4E2D\n",
                 {{L"CAF\u00C9", false, vtString, scDrawing, L"\u20AC", L"\u4E2D"}}},
        LoadCase{"sequences that are no escape pass unchanged",
                 "*A|String|Drawing|\"\\M+1234\"\n\\M+123456 \\U+12G4 \\\n",
                 {{L"A", false, vtString, scDrawing, L"\\M+1234", L"\\M+123456 \\U+12G4 \\"}}},
        LoadCase{"duplicate names are records of their own",
                 "*A|Real|Drawing|\"1\"\nd\n*A|Real|Drawing|\"1\"\nd\n",
                 {{L"A", false, vtReal, scDrawing, L"1", L"d"},
                  {L"A", false, vtReal, scDrawing, L"1", L"d"}}}));

// One word of one name table, given by position so that the expected index is known without a
// search.
struct WordCase {
    const LPCTSTR* table;
    int index;
};

class TableWords : public CatalogueTest, public ::testing::WithParamInterface<WordCase> {};

// Every word of a table, in its own case, upper case and lower case, gives its index.
TEST_P(TableWords, MatchInAnyCase) {
    const WordCase& c = GetParam();
    // The tables are told apart by address; this decides which field varies and which stays fixed.
    const bool isType = c.table == typeNames;
    CString upper = c.table[c.index];
    upper.MakeUpper();
    CString lower = c.table[c.index];
    lower.MakeLower();
    std::string file;
    // Three spellings make three entries in one file, each an entry line and a description line.
    for (const CString& word : {CString(c.table[c.index]), upper, lower}) {
        const std::wstring text = word.str();
        // Narrowing character by character keeps the text intact only while the table words are
        // plain ASCII.
        const std::string narrow(text.begin(), text.end());
        // The field not under test holds Registry or Enum, both at index 3. An unknown word would
        // give 0, so a fixed field that was misread shows up in the check below.
        file += isType ? "*A|" + narrow + "|Registry|x\nd\n" : "*A|Enum|" + narrow + "|x\nd\n";
    }
    UseCatalogue(file);
    ASSERT_TRUE(dialog.LoadCatalogue());
    const std::vector<RecordText> records = RecordsOf(dialog);
    // Stops here on a wrong count, since the loop below would pass without checking anything if no
    // record was loaded.
    ASSERT_EQ(records.size(), 3u);
    for (const RecordText& record : records) {
        EXPECT_EQ(isType ? record.typeIndex : record.storageIndex, c.index);
        EXPECT_EQ(isType ? record.storageIndex : record.typeIndex,
                  isType ? int{scRegistry} : int{vtEnum});
    }
}

// Lists a case for each word of both tables, 10 types and 4 storages, so a word added to a table
// is tested without a change here. The walk ends at the null entry; a table without one would be
// read past its end.
std::vector<WordCase> EveryWord() {
    std::vector<WordCase> cases;
    for (const LPCTSTR* table : {typeNames, storageNames}) {
        for (int index = 0; table[index] != nullptr; ++index) {
            cases.push_back({table, index});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableWords, ::testing::ValuesIn(EveryWord()));

// TableWords takes its words from the tables themselves and so cannot notice one that was renamed
// or moved. This test holds its own copy of the words, and a deliberate change to a table must be
// made here too. The order matters because a record stores the index and not the word.
TEST(NameTables, HoldTheirWordsInOrderAndEndWithNull) {
    const std::vector<std::wstring> types = {
        L"2D point", L"3D point", L"3D vector",        L"Enum",   L"Integer",
        L"Real",     L"Short",    L"Single character", L"String", L"Switch"};
    const std::vector<std::wstring> storages = {L"Drawing", L"Drawing (viewport specific)",
                                                L"Not Saved", L"Registry"};
    const std::pair<const LPCTSTR*, std::vector<std::wstring>> tables[] = {
        {typeNames, types}, {storageNames, storages}};
    for (const auto& [table, words] : tables) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            // A table that is too short ends the test here, before the null is compared as text or
            // the loop reads beyond the end.
            ASSERT_NE(table[i], nullptr);
            // One side is a std::wstring, so this compares the characters and not the addresses.
            EXPECT_EQ(table[i], words[i]);
        }
        // Checks both that no extra word follows and that the null which EveryWord stops at is in
        // place: index 10 for the types, 4 for the storages.
        EXPECT_EQ(table[words.size()], nullptr);
    }
}

} // namespace
