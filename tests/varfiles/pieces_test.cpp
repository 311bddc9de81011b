// The variable files' small parts, each over a table of cases.
#include "values/VariableRules.h"
#include "varfiles/SaveFile.h"
#include "varfiles/ScriptFile.h"
#include "varfiles/VarFiles.h"

#include "catalogue/SysRcd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

struct TextCase {
    const wchar_t* in;
    const wchar_t* out;
};

// The dot plays no part: plansvf gives SVF and a.bc gives .BC. A name of three characters or fewer
// gives an empty extension, even svf itself.
TEST(ExtensionOf, IsTheLastThreeCharactersInUpperCase) {
    const TextCase cases[] = {
        {L"plan.svf", L"SVF"},
        {L"plan.Scr", L"SCR"},
        {L"plansvf", L"SVF"},
        {L"a.bc", L".BC"},
        {L"svf", L""},
        {L".sv", L""},
        {L"", L""},
        {L"x.\u00e9t\u00e9", L"\u00c9T\u00c9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionOf(c.in).str(), c.out) << c.in;
    }
}

struct LineCase {
    const wchar_t* line;
    bool taken;
    const wchar_t* name;
    const wchar_t* value;
};

// One leading underscore is removed, and it decides where the value starts: after _LUNITS the
// blank stays in the value, after a bare LUNITS it is dropped. An empty value is therefore
// accepted behind "_USERS1 " but not behind "USERS1 ", where nothing remains. A tab does not
// separate.
TEST(ReadSaveLine, SplitsAtTheFirstBlankAndKeepsWhatFollowsTheName) {
    const LineCase cases[] = {
        {L"_LUNITS 2", true, L"LUNITS", L" 2"},
        {L"_PROJECTNAME \"a b\"", true, L"PROJECTNAME", L" \"a b\""},
        {L"LUNITS 2", true, L"LUNITS", L"2"},
        {L"_USERS1 ", true, L"USERS1", L" "},
        {L"USERS1 ", false, L"USERS1", L""},
        {L"__X 1", true, L"_X", L" 1"},
        {L"_LUNITS\t2", false, L"LUNITS\t2", L""},
        {L"_LUNITS", false, L"LUNITS", L""},
        {L"", false, L"", L""},
        {L" 2", true, L"", L"2"},
        {L"_ 2", true, L"", L" 2"},
    };
    for (const auto& c : cases) {
        SaveLine parsed;
        EXPECT_EQ(ReadSaveLine(c.line, parsed), c.taken) << c.line;
        if (c.taken) {
            EXPECT_EQ(parsed.name.str(), c.name) << c.line;
            EXPECT_EQ(parsed.value.str(), c.value) << c.line;
        }
    }
}

// A text with a blank gets quotes, and so does one that already starts and ends with a quote,
// because the reader takes off one such pair. A lone quote character is not a pair and stays as it
// is.
TEST(SaveQuotes, TheWriterQuotesWhatTheReaderWouldOtherwiseChange) {
    const TextCase cases[] = {
        {L"Standard", L"Standard"},
        {L"a b", L"\"a b\""},
        {L"", L""},
        {L"say\"what", L"say\"what"},
        {L"\"q\"", L"\"\"q\"\""},
        {L"\"", L"\""},
        {L"\"a", L"\"a"},
        {L"\" lone \"", L"\"\" lone \"\""},
    };
    for (const auto& c : cases) {
        const CString quoted = QuotedForSaveFile(c.in);
        EXPECT_EQ(quoted.str(), c.out) << c.in;
        CString back = quoted;
        TakeOffSaveQuotes(back);
        EXPECT_EQ(back.str(), c.in) << c.in;
    }
}

// On the default code page 1252.
TEST(EscapeForSaveFile, EscapesWhatTheFileCannotCarryAsItself) {
    // A carriage return is escaped because it would break the line, and each half of a surrogate
    // pair is escaped separately. A backslash is escaped only where it begins a readable escape:
    // \U+0041 would come back as A, while \U+12G4 lacks four hex digits and stays.
    const TextCase cases[] = {
        {L"plain ASCII", L"plain ASCII"},
        {L"caf\u00e9 \u20ac", L"caf\u00e9 \u20ac"},
        {L"\u4e2d", L"\\U+4E2D"},
        {L"a\u0101b", L"a\\U+0101b"}, // only a best fit in 1252
        {L"\xD83D\xDE00", L"\\U+D83D\\U+DE00"},
        {L"a\rb", L"a\\U+000Db"},
        {L"C:\\dir\\file", L"C:\\dir\\file"},
        {L"\\U+0041", L"\\U+005CU+0041"},
        {L"\\u+00e9", L"\\U+005Cu+00e9"},
        {L"\\U+12G4", L"\\U+12G4"},
        {L"\\U+123", L"\\U+123"},
        {L"tab\there", L"tab\there"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeForSaveFile(c.in).str(), c.out) << c.in;
    }
}

// Only the characters count: a\U+4E2D is plain ASCII and fits, though EscapeForSaveFile would
// escape its backslash.
TEST(FitsAnsi, TellsWhetherEveryCharacterReachesTheFile) {
    const struct {
        const wchar_t* text;
        bool fits;
    } cases[] = {
        {L"", true},         {L"caf\u00e9", true},     {L"\u20ac", true},    {L"\u4e2d", false},
        {L"a\u0101", false}, {L"\xD83D\xDE00", false}, {L"a\\U+4E2D", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitsAnsi(c.text), c.fits) << c.text;
    }
}

// Truncation goes towards zero, so 45.9 gives 45 and -1.5 gives -1, and a zero has no minus sign.
// Plain truncation of 12.999999999999998 would give 12, so a value that close to a whole degree
// counts as whole. NaN and 1e300 give an empty text.
TEST(WholeDegreesText, TruncatesButKeepsWholeDegreesWhole) {
    const double pi = std::numbers::pi;
    const struct {
        double radians;
        const wchar_t* text;
    } cases[] = {
        {pi / 2, L"90"},
        {13.0 / 180.0 * pi, L"13"}, // 12.999999999999998 degrees in doubles
        {45.9 / 180.0 * pi, L"45"},
        {-0.5 / 180.0 * pi, L"0"},
        {-1.5 / 180.0 * pi, L"-1"},
        {0.0, L"0"},
        {std::nan(""), L""},
        {1e300, L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeDegreesText(c.radians).str(), c.text) << c.radians;
    }
    for (int degrees = 0; degrees <= 360; ++degrees) {
        EXPECT_EQ(WholeDegreesText(degrees / 180.0 * pi), std::to_wstring(degrees).c_str());
    }
}

TEST(ExactRealText, ReadsBackAsTheSameReal) {
    for (const double value :
         {std::numbers::pi / 2, 0.1, 1.0, 0.0, -2.5e-7, 1e20, 13.0 / 180 * 3.141592653589793}) {
        const CString text = ExactRealText(value);
        EXPECT_EQ(std::wcstod(text, nullptr), value) << text.GetString();
        EXPECT_EQ(text.Find(L' '), -1);
    }
    EXPECT_EQ(ExactRealText(0.5).str(), L"0.5");
}

struct NumberCase {
    double value;
    int unitMode;
    int precision;
    const wchar_t* text;
};

// At the precision given where that reads back as the value, finer where that does, in
// decimals where the unit mode cannot hold the value at all.
TEST(FileNumberText, ReadsBackAsTheSameNumber) {
    // Mode 4 writes feet, inches and fractions: 14.125 is 12 + 2-1/8, and quarters are too coarse
    // for it, so eighths are used. Mode 3 keeps decimal inches: 1234.5 is 102 * 12 + 10.5.
    const NumberCase cases[] = {
        {2.5, 2, 2, L"2.50"},
        {0.1, 2, 0, L"0.1"},
        {std::numbers::pi, 2, 2, L"3.141592653589793"},
        {2 * std::numbers::pi, 2, 4, L"6.283185307179586"},
        {1.5, 1, 2, L"1.50E+00"},
        {std::numbers::pi, 1, 2, L"3.141592653589793"},
        {14.5, 4, 2, L"1'-2-1/2\""},
        {14.125, 4, 2, L"1'-2-1/8\""},
        {0.1, 4, 8, L"0.1"},
        {2.75, 5, 1, L"2-3/4"},
        {2.0 / 3, 5, 4, L"0.6666666666666666"},
        {-1234.5, 3, 0, L"-102'-10.5\""},
    };
    for (const NumberCase& c : cases) {
        const CString text = FileNumberText(c.value, c.unitMode, c.precision);
        EXPECT_EQ(text.str(), c.text) << c.value << " in mode " << c.unitMode;
        double read = 0.0;
        // The text is read in the mode it was written for, so the decimal fallback has to be
        // readable in modes 1, 4 and 5 too. No case is 0, so a read that leaves the initial value
        // fails.
        EXPECT_EQ(ixdbDisToF(text, c.unitMode, &read), IX_RTNORM);
        EXPECT_EQ(read, c.value);
    }
}

// The name is a script string too: a catalogue entry cannot write a call of its own.
TEST(ScriptLine, QuotesTheNameAsAString) {
    struct LineCase {
        const wchar_t* name;
        bool readOnly;
        const wchar_t* line;
    };
    // PUCSBASE is commented out although its record is not read-only, so the flag is not the only
    // thing that keeps a call from running.
    const LineCase cases[] = {
        {L"LUNITS", false, L"(setvar \"LUNITS\" 2)"},
        {L"LUNITS\" 5) ;", false, L"(setvar \"LUNITS\\\" 5) ;\" 2)"},
        {L"A\\B", false, L"(setvar \"A\\\\B\" 2)"},
        {L"PUCSBASE", false, L"; (setvar \"PUCSBASE\" 2)"},
        {L"DWGNAME", true, L"; read-only - DWGNAME 2"},
    };
    for (const LineCase& c : cases) {
        CSysRcd record;
        record.name = c.name;
        record.readOnly = c.readOnly;
        EXPECT_EQ(ScriptLine(record, L"2").str(), c.line);
    }
    CSysRcd record;
    record.name = L"NOSUCH";
    EXPECT_EQ(NoValueLine(record).str(), L"; NOSUCH: no value");
}

TEST(ScriptString, EscapesWhatCouldEndTheStringOrTheLine) {
    // A bare quote would end the string and a raw line break the line. The fifth text would then
    // close its own call and start a second one; escaped, it stays one string on one line.
    const TextCase cases[] = {
        {L"World", L"\"World\""},
        {L"", L"\"\""},
        {L"C:\\dir\\", L"\"C:\\\\dir\\\\\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"a\")\n(setvar \"LUNITS\" 4", L"\"a\\\")\\n(setvar \\\"LUNITS\\\" 4\""},
        {L"cr\rtab\t", L"\"cr\\rtab\\t\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptString(c.in).str(), c.out) << c.in;
    }
}

class Lookup : public ::testing::Test {
protected:
    void Add(const wchar_t* name, SHORT type) {
        auto* record = new CSysRcd;
        record->name = name;
        record->typeIndex = type;
        records.AddTail(record);
    }
    ~Lookup() override { DeleteRecords(records); }
    CObList records;
};

TEST_F(Lookup, FindsTheFirstRecordOfANameInAnyCase) {
    // The two spellings get different types, so the result 4 shows that the first record wins.
    Add(L"LUNITS", 4);
    Add(L"lunits", 5);
    Add(L"Stra\u00dfe", 8);
    Add(L"\u00e9t\u00e9", 7);
    Add(L"PROJECTNAME", 8);
    const CVarTypeLookup lookup(records);
    // The names are CStrings because the last one has a zero character inside: LUNITS, the zero
    // and x make 8 characters. Find has to compare the whole length, as stopping at the zero would
    // match LUNITS.
    const struct {
        CString name;
        int type;
    } cases[] = {
        {L"LUNITS", 4},
        {L"LuNiTs", 4},
        {L"PROJECTNAME", 8},
        {L"projectname", 8},
        {L"\u00c9T\u00c9", 7},
        {L"PROJECTNAM", -1},
        {L"", -1},
        {CString(L"LUNITS\0x", 8), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup.Find(c.name), c.type) << c.name.GetString();
    }
}

} // namespace
