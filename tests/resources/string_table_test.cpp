/*
 * Checks the string table's texts against the way they are used. A table of cases drives two
 * tests: every listed text must exist, and formats must fit their arguments while the other texts
 * hold no percent sign. Further tests pin down single texts whose exact form matters, and a
 * parameterised suite takes the file filters apart. The tests fetch texts through one helper that
 * turns a failed lookup into an empty string, so a missing text shows up as an empty one.
 */
#include "resource_library.h"

#include "IxTreskoRes/resource_ids.h"
#include "win/format.h"

#include <string>
#include <vector>

namespace {

using platform::FormatArg;

// A null result must not reach the std::wstring constructor, which needs a real string. A missing
// text and an empty one therefore look the same to the callers.
std::wstring Text(HINSTANCE library, UINT id) {
    const wchar_t* text = platform::res::FindString(library, id);
    return text == nullptr ? std::wstring() : std::wstring(text);
}

std::wstring Format(const std::wstring& format, const std::vector<FormatArg>& args) {
    return platform::FormatWide(format.c_str(), args);
}

// One placeholder anywhere in the text is enough to count as a mismatch.
bool Mismatched(const std::wstring& formatted) {
    return formatted.find(platform::kFormatMismatch) != std::wstring::npos;
}

// The texts that the module takes, with the arguments of those used as formats.
struct TextCase {
    UINT id;
    std::vector<FormatArg> args;
    // Kept apart from `args` because a format may take no arguments: IDS_RESTORE_ALL_SET still
    // goes through the formatter, while a text marked false must not contain a percent sign at
    // all.
    bool isFormat;
};

const std::vector<TextCase>& Texts() {
    // Built on the first call and shared by the tests that loop over it, so a new entry is covered
    // by both. The kind of each argument matters as well as the count: a number stands where the
    // format wants a number.
    static const std::vector<TextCase> texts = {
        {IDS_CANNOT_OPEN_FILE, {L"/tmp/korvel.dat"}, true},
        {IDS_SAVE_FILTER, {}, false},
        {IDS_NO_MEMORY, {L"/tmp/korvel.dat"}, true},
        {IDS_COMMAND_LOCAL_NAME, {}, false},
        {IDS_RESTORE_CAPTION, {}, false},
        {IDS_REINIT_VALUE, {}, false},
        {IDS_SWITCH_ON, {}, false},
        {IDS_SWITCH_OFF, {}, false},
        {IDS_CANNOT_WRITE_FILE, {L"/tmp/vars.svf"}, true},
        {IDS_READ_ONLY_VALUE, {}, false},
        {IDS_WORD_0, {}, false},
        {IDS_WORD_1, {}, false},
        {IDS_DRAGMODE_2, {}, false},
        {IDS_UCSICON_2, {}, false},
        {IDS_RESTORE_FAILED, {3, L"/tmp/Drawing1_korvel.log"}, true},
        {IDS_RESTORE_LOG_LINE, {}, false},
        {IDS_RESTORE_ALL_SET, {}, true},
        {IDS_REFUSED_RANGE, {}, false},
        {IDS_REFUSED_ZERO, {}, false},
        {IDS_REFUSED_READ_ONLY, {}, false},
        {IDS_REFUSED_OTHER, {}, false},
        {IDS_POINT_SEPARATOR, {}, false},
        {IDS_WRITE_INCOMPLETE, {L"/tmp/vars.svf", L"USERS1, USERS2"}, true},
        {IDS_RESTORE_LOG_NAME, {L"Drawing1"}, true},
        {IDS_CATALOGUE_NOT_FOUND, {L"korvel.dat"}, true},
        {IDS_SAVE_ONE_ALL, {}, false},
        {IDS_SAVE_SELECTED, {}, false},
        {IDS_SAVE_ONE_FILTERED, {}, false},
        {IDS_LOAD_FILTER, {}, false},
        {IDS_SAVE_WRONG_ENDING, {L"/tmp/vars.txt"}, true},
        {IDS_LOAD_WRONG_ENDING, {L"/tmp/vars.txt"}, true},
        {IDS_RESTORE_NOTHING, {L"/tmp/vars.svf"}, true},
        {IDS_RESTORE_FAILED_ONE, {L"/tmp/Drawing1_korvel.log"}, true},
        {IDS_RESTORE_FAILED_NO_LOG, {2, L"/tmp/Drawing1_korvel.log"}, true},
        {IDS_RESTORE_FAILED_ONE_NO_LOG, {L"/tmp/Drawing1_korvel.log"}, true},
        {IDS_MORE_NAMES, {4}, true},
        {IDS_WRITE_FAILED, {L"/tmp/vars.svf"}, true},
        {IDS_NOT_REGULAR_FILE, {L"/tmp/vars.svf"}, true},
    };
    return texts;
}

class StringTable : public ResourceLibrary {};

TEST_F(StringTable, EveryTextIsThere) {
    for (const TextCase& c : Texts()) {
        // EXPECT rather than ASSERT lets the loop go on, so one run names the id of every missing
        // text.
        EXPECT_FALSE(Text(library, c.id).empty()) << "text " << c.id;
    }
}

// A format takes its arguments, each of the right kind in the right order, and needs every
// one of them: with the last left out the formatter shows its placeholder.
TEST_F(StringTable, FormatsTakeExactlyTheirArguments) {
    for (const TextCase& c : Texts()) {
        const std::wstring text = Text(library, c.id);
        if (!c.isFormat) {
            EXPECT_EQ(text.find(L'%'), std::wstring::npos) << "text " << c.id;
            continue;
        }
        EXPECT_FALSE(Mismatched(Format(text, c.args))) << "text " << c.id;
        if (!c.args.empty()) {
            // For IDS_RESTORE_FAILED the two arguments shrink to {3}, and the path's place must
            // then show the placeholder. The check for empty arguments above is needed because
            // end() - 1 is not valid on an empty vector.
            const std::vector<FormatArg> fewer(c.args.begin(), c.args.end() - 1);
            EXPECT_TRUE(Mismatched(Format(text, fewer))) << "text " << c.id;
        }
    }
}

TEST_F(StringTable, ArgumentsShowInTheFormattedText) {
    EXPECT_NE(Format(Text(library, IDS_CATALOGUE_NOT_FOUND), {L"korvel.dat"}).find(L"korvel.dat"),
              std::wstring::npos);
    const std::wstring summary = Format(Text(library, IDS_RESTORE_FAILED), {7, L"Plan"});
    EXPECT_NE(summary.find(L"7"), std::wstring::npos);
    EXPECT_NE(summary.find(L"Plan"), std::wstring::npos);
}

// The value check reads the switch words back as 1 and 0.
TEST_F(StringTable, SwitchWordsAreOnAndOff) {
    EXPECT_EQ(Text(library, IDS_SWITCH_ON), L"On");
    EXPECT_EQ(Text(library, IDS_SWITCH_OFF), L"Off");
}

// Coordinates are read back by cutting at commas and blanks.
TEST_F(StringTable, PointSeparatorIsACommaAndBlank) {
    EXPECT_EQ(Text(library, IDS_POINT_SEPARATOR), L", ");
}

// The words of one variable must differ, or the value check could not tell them apart.
TEST_F(StringTable, ValueWordsOfEachVariableDiffer) {
    const std::wstring off = Text(library, IDS_WORD_0);
    const std::wstring on = Text(library, IDS_WORD_1);
    EXPECT_NE(off, on);
    // The third words are compared only with the shared pair, not with each other, as they belong
    // to different variables.
    EXPECT_NE(Text(library, IDS_DRAGMODE_2), off);
    EXPECT_NE(Text(library, IDS_DRAGMODE_2), on);
    EXPECT_NE(Text(library, IDS_UCSICON_2), off);
    EXPECT_NE(Text(library, IDS_UCSICON_2), on);
}

// The restore log is a file beside the drawing: its name has no folder in it.
TEST_F(StringTable, LogNameIsAPlainFileName) {
    const std::wstring name = Format(Text(library, IDS_RESTORE_LOG_NAME), {L"Drawing1"});
    EXPECT_EQ(name.find_first_of(L"/\\:"), std::wstring::npos);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(name.rfind(L"Drawing1", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), L".log");
}

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// filter test relies on this to notice a missing description.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    // Starting with one part means that back() is valid from the first character on.
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

struct FilterCase {
    UINT id;
    std::vector<std::wstring> patterns;
};

// GoogleTest finds this function by its name and the argument's type, and uses it to show the
// parameter in its messages.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << "text " << c.id;
}

class FileFilters : public ResourceLibrary, public ::testing::WithParamInterface<FilterCase> {};

// Pairs of a description and a pattern, each followed by "|", and a final "|".
TEST_P(FileFilters, ArePairsOfDescriptionAndPattern) {
    const std::wstring filter = Text(library, GetParam().id);
    // A shorter text would make size() - 2 wrap round to a huge position, and substr would throw.
    ASSERT_GE(filter.size(), 2u);
    EXPECT_EQ(filter.substr(filter.size() - 2), L"||");
    // Both closing bars are cut off before splitting: "A|*.svf|B|*.*||" becomes "A|*.svf|B|*.*",
    // which gives four parts. With one bar left there would be a fifth, empty part and the pairs
    // would no longer come out even.
    const std::vector<std::wstring> parts = Split(filter.substr(0, filter.size() - 2), L'|');
    // An odd count has to stop the test, because the loop reads parts[i + 1].
    ASSERT_EQ(parts.size() % 2, 0u);
    std::vector<std::wstring> patterns;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        EXPECT_FALSE(parts[i].empty());
        patterns.push_back(parts[i + 1]);
    }
    // Only the wanted patterns are looked for, so extra patterns and a different order pass.
    for (const std::wstring& wanted : GetParam().patterns) {
        EXPECT_NE(std::find(patterns.begin(), patterns.end(), wanted), patterns.end()) << wanted;
    }
}

INSTANTIATE_TEST_SUITE_P(LoadAndSave, FileFilters,
                         ::testing::Values(FilterCase{IDS_LOAD_FILTER, {L"*.svf", L"*.*"}},
                                           FilterCase{IDS_SAVE_FILTER,
                                                      {L"*.svf", L"*.scr", L"*.*"}}));

} // namespace
