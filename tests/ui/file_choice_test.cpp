// What OK does with a typed name in the file dialogs, by their flags; and the filters.
#include "dialogs/file/file_choice.h"
#include "dialogs/file/file_filter.h"
#include "win/commdlg.h"

#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>

using platform::ui::FileChoice;
using platform::ui::FileChoiceRules;

namespace {

class FileChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests need one folder, "sub", and one file, "there.svf"; the other names they type
        // must not exist.
        std::filesystem::create_directories(folder / "sub");
        temp.Write("there.svf", "x");
    }
    korvel::test::TempFolder temp;
    // A reference into temp, so temp has to be declared before it: members are set up in the order
    // of their declaration.
    const std::filesystem::path& folder = temp.path();
};

// Opening needs the file itself to exist, while saving needs just its folder and asks before it
// replaces a file.
constexpr DWORD kLoad = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr DWORD kSave =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;

TEST_F(FileChoiceTest, DecidesByNameAndFlags) {
    struct Case {
        const wchar_t* typed;
        bool open;
        DWORD flags;
        FileChoice::Kind kind;
        const char* path; // relative to the folder
    };
    using K = FileChoice::Kind;
    // The same name comes back under different flags to show which flag decides. "missing.svf" is
    // refused for loading but chosen without OFN_FILEMUSTEXIST, and "there.svf" is chosen for
    // saving without a question when OFN_OVERWRITEPROMPT is not set. "there" gets the extension
    // svf and is then found, while "padded.scr" loses its outer blanks and keeps its own
    // extension.
    const Case cases[] = {
        {L"", true, kLoad, K::Nothing, ""},
        {L"  ", false, kSave, K::Nothing, ""},
        {L"*.scr", true, kLoad, K::SetFilter, ""},
        {L"sub", true, kLoad, K::OpenFolder, "sub"},
        {L"sub/..", false, kSave, K::OpenFolder, ""},
        {L"there.svf", true, kLoad, K::Choose, "there.svf"},
        {L"there", true, kLoad, K::Choose, "there.svf"}, // the default extension
        {L"missing.svf", true, kLoad, K::Refuse, ""},
        {L"missing.svf", true, OFN_HIDEREADONLY, K::Choose, "missing.svf"},
        {L"new", false, kSave, K::Choose, "new.svf"},
        {L"there.svf", false, kSave, K::AskReplace, "there.svf"},
        {L"there.svf", false, OFN_PATHMUSTEXIST, K::Choose, "there.svf"},
        {L"nowhere/new.svf", false, kSave, K::Refuse, ""},
        {L"  padded.scr  ", false, kSave, K::Choose, "padded.scr"},
    };
    for (const Case& c : cases) {
        const FileChoice choice = platform::ui::ResolveFileName(
            folder, c.typed, FileChoiceRules{c.open, c.flags, L"svf"});
        // The typed names are plain ASCII, so copying them character by character to a narrow
        // string loses nothing.
        EXPECT_EQ(choice.kind, c.kind) << std::string(c.typed, c.typed + wcslen(c.typed));
        if (c.kind == K::Choose || c.kind == K::AskReplace || c.kind == K::OpenFolder) {
            // For "sub/.." the expected path is the folder joined with an empty name, which ends
            // in a separator. Normalizing "sub/.." leaves the same separator, and path comparison
            // takes it into account.
            EXPECT_EQ(choice.path, (folder / c.path).lexically_normal())
                << std::string(c.typed, c.typed + wcslen(c.typed));
        }
        if (c.kind == K::Refuse || c.kind == K::AskReplace) {
            // A refusal or a question needs words to show the user.
            EXPECT_FALSE(choice.message.empty());
        }
    }
}

TEST_F(FileChoiceTest, AWildcardFiltersTheFolderBeforeIt) {
    struct Case {
        const wchar_t* typed;
        const char* folder; // relative to the folder; null: refused
        const wchar_t* pattern;
    };
    // What follows the last separator is the pattern and what comes before is the folder, which
    // must exist and be named without wildcards. "sub/../th?re.*" thus filters the starting folder
    // by "th?re.*".
    const Case cases[] = {
        {L"*.scr", "", L"*.scr"},
        {L"sub/*.scr", "sub", L"*.scr"},
        {L"sub/../th?re.*", "", L"th?re.*"},
        {L"nowhere/*.scr", nullptr, L""},   // no such folder
        {L"there.svf/*.scr", nullptr, L""}, // a file, not a folder
        {L"s*b/there.svf", nullptr, L""},   // a wildcard in the folder's name
        {L"sub/*/", nullptr, L""},          // no name after the wildcard
    };
    for (const Case& c : cases) {
        // Wildcards are handled alike for opening and saving, whatever the flags ask about
        // existing files.
        for (const bool open : {true, false}) {
            const FileChoice choice = platform::ui::ResolveFileName(
                folder, c.typed, FileChoiceRules{open, open ? kLoad : kSave, L"svf"});
            const std::string shown(c.typed, c.typed + wcslen(c.typed));
            if (c.folder == nullptr) {
                EXPECT_EQ(choice.kind, FileChoice::Kind::Refuse) << shown;
                EXPECT_FALSE(choice.message.empty()) << shown;
                // A refused name has no folder or pattern to compare.
                continue;
            }
            EXPECT_EQ(choice.kind, FileChoice::Kind::SetFilter) << shown;
            // An empty name is not joined here, since that would add a separator at the end and
            // the paths would differ.
            EXPECT_EQ(choice.path, *c.folder == '\0' ? folder : folder / c.folder) << shown;
            EXPECT_EQ(choice.pattern, c.pattern) << shown;
        }
    }
}

TEST(FileFilter, ParsesThePlatformsListAndMatchesPatterns) {
    // Descriptions and patterns alternate, each ended by a null, and an empty string ends the
    // list. Several patterns for one description are split by semicolons.
    const wchar_t list[] = L"Save files\0*.svf\0Scripts and saves\0*.scr;*.SVF\0All\0*.*\0\0";
    const auto filters = platform::ui::ParseFilterList(list);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[1].description, L"Scripts and saves");
    struct Case {
        const wchar_t* name;
        int filter;
        bool matches;
    };
    // Letter case does not count, and a pattern must cover the whole name, so "a.svfx" fails
    // "*.svf". "*.*" takes every name, even "noext", which has no dot.
    const Case cases[] = {
        {L"a.svf", 0, true}, {L"A.SVF", 0, true},  {L"a.svfx", 0, false}, {L"b.scr", 1, true},
        {L"b.svf", 1, true}, {L"b.txt", 1, false}, {L"noext", 2, true},   {L"x.y.z", 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ui::MatchesPatterns(
                      c.name, filters[static_cast<std::size_t>(c.filter)].patterns),
                  c.matches);
    }
    // A dialog may come without filters, and a null list then gives none.
    EXPECT_TRUE(platform::ui::ParseFilterList(nullptr).empty());
}

// The name has no b, so the answer is false. A matcher that tried each way to place the ten a's
// among 5000 would not finish in any useful time, and the test would hang.
TEST(FileFilter, LongPatternsDoNotBacktrackForever) {
    const std::wstring name(5000, L'a');
    EXPECT_FALSE(platform::ui::MatchesPatterns(name, L"*a*a*a*a*a*a*a*a*a*a*b"));
}

} // namespace
