/*
 * Checks that variables and dialog data survive a restart of the host through the profile file,
 * and what happens when that file is damaged, of another kind, a folder or impossible to write.
 * Tests point UseProfile at a path in a temporary folder, change values, save, and then either
 * read the file or call Restart to load it afresh. The variables and the profile in use belong to
 * the whole process, so the fixture resets the variables around each test and ends with no
 * profile. What the host prints meanwhile gathers in `output`.
 */
#include "ixed.h"
#include "korvel_test/temp_folder.h"
#include "output_capture.h"
#include "zorn/command_line.h"
#include "zorn/dialog_data.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/profile.h"
#include "zorn/sysvars.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using korvel::test::TempFolder;
namespace text = zorn::text;

// DRAGMODE is a Registry variable: 0 to 2, 2 by default.
constexpr const wchar_t* kVariable = L"DRAGMODE";

short Value(const wchar_t* name) {
    ResultBuffer value;
    EXPECT_EQ(ixedGetVar(name, &value), IX_RTNORM);
    return value.shortValue;
}

// This returns void because ASSERT_EQ leaves the function with a bare return when it fails.
void Set(const wchar_t* name, short v) {
    ResultBuffer value;
    value.type = IX_RTSHORT;
    value.shortValue = v;
    ASSERT_EQ(ixedSetVar(name, &value), IX_RTNORM);
}

// A file put in place of the old one has another inode number, so an equal number shows that the
// file was not replaced. A path that cannot be examined gives 0.
ino_t Inode(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class ProfileTest : public testing::Test {
protected:
    void SetUp() override { zorn::SysVars::Instance().ResetToDefaults(zorn::Storage::Registry); }
    void TearDown() override {
        zorn::SysVars::Instance().ResetToDefaults(zorn::Storage::Registry);
        zorn::UseProfile({});
    }
    // Loads the profile as a fresh host would.
    void Restart() {
        // The reset comes first so that a changed value seen afterwards must come from the file;
        // the other way round it would wipe what was just loaded.
        zorn::SysVars::Instance().ResetToDefaults(zorn::Storage::Registry);
        zorn::UseProfile(profile);
    }
    OutputCapture output;
    TempFolder temp;
    // Must stay below `temp`, from which it is initialised. Neither folder in the path exists yet,
    // so the first save has to create them.
    std::filesystem::path profile = temp / "config/zorn/profile";
};

TEST_F(ProfileTest, VariablesAndDialogDataComeBack) {
    zorn::UseProfile(profile);
    Set(kVariable, 1);
    // The mask mixes a line feed, the format's own characters and a letter outside ASCII, which
    // would damage the file if written raw.
    const std::wstring mask = L"A*\n=[x]\\ \u00e9";
    EXPECT_TRUE(zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", mask));
    EXPECT_TRUE(zorn::SetDialogData(L"Vexa:Korvel", L"LastMask", mask + L"2"));
    Restart();
    EXPECT_EQ(Value(kVariable), 1);
    bool found = false;
    EXPECT_EQ(zorn::GetDialogData(L"Vexa:Korvel", L"LastMask", &found), mask + L"2");
    EXPECT_TRUE(found);
    // A missing key and a stored empty text both read as L"", so only the flag tells them apart.
    EXPECT_EQ(zorn::GetDialogData(L"Vexa:Korvel", L"Other", &found), L"");
    EXPECT_FALSE(found);
    EXPECT_EQ(zorn::GetDialogData(L"Other dialog", L"LastMask", &found), L"");
    EXPECT_FALSE(found);
    EXPECT_TRUE(output.lines.empty());
}

TEST_F(ProfileTest, EveryCommandLineThatChangesSomethingIsKept) {
    zorn::UseProfile(profile);
    EXPECT_TRUE(zorn::ExecuteCommandLine(L"SETVAR DRAGMODE 1"));
    // The line feeds on both sides make this match a whole line. No SaveProfile call comes before
    // it: running the command line has already saved.
    EXPECT_NE(temp.Read("config/zorn/profile").find("\nDRAGMODE=1\n"), std::string::npos);
    EXPECT_TRUE(zorn::ExecuteCommandLine(L"(setvar \"DRAGMODE\" 0)"));
    EXPECT_NE(temp.Read("config/zorn/profile").find("\nDRAGMODE=0\n"), std::string::npos);
}

TEST_F(ProfileTest, WritesOnlyWhenSomethingChanged) {
    zorn::UseProfile(profile);
    // Having nothing to write counts as success.
    EXPECT_TRUE(zorn::SaveProfile());
    EXPECT_FALSE(std::filesystem::exists(profile)) << "nothing to keep yet";
    Set(kVariable, 0);
    EXPECT_TRUE(zorn::SaveProfile());
    const ino_t written = Inode(profile);
    ASSERT_NE(written, 0u);
    Restart();
    // Values just loaded from the file must not count as changes, or this would write it again.
    EXPECT_TRUE(zorn::SaveProfile());
    EXPECT_EQ(Inode(profile), written);
}

TEST_F(ProfileTest, WhatThisHostDoesNotKnowIsKept) {
    temp.Write("config/zorn/profile", "ZORN PROFILE 1\n[Variables]\nFUTUREVAR=7\n"
                                      "[Dialog Other]\nkey=kept\n[Unknown]\nx=y\n");
    zorn::UseProfile(profile);
    Set(kVariable, 1);
    ASSERT_TRUE(zorn::SaveProfile());
    const std::string saved = temp.Read("config/zorn/profile");
    for (const char* line :
         {"FUTUREVAR=7\n", "[Dialog Other]\nkey=kept\n", "[Unknown]\nx=y\n", "DRAGMODE=1\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << " in " << saved;
    }
}

TEST_F(ProfileTest, UnreadableLinesAreLeftOut) {
    temp.Write("config/zorn/profile",
               "ZORN PROFILE 1\n[Variables]\nDRAGMODE=1\nDRAGMODE=9\nLUNITS=3\ngarbage\n");
    zorn::UseProfile(profile);
    EXPECT_EQ(Value(kVariable), 1) << "a refused value leaves the one before";
    EXPECT_EQ(Value(L"LUNITS"), 2) << "a drawing variable is not taken from the profile";
    EXPECT_EQ(output.lines, (std::vector<std::wstring>{zorn::FormatHostText(
                                text::kLinesIgnored, profile.wstring(), 3, 4)}));
}

TEST_F(ProfileTest, AFileThatIsNoProfileIsSetAside) {
    // The length of 26 keeps the bytes after the NUL, where a plain literal would stop after four.
    // The literal is split because the E would otherwise be read as a further hex digit of \x7f.
    const std::string garbage("\x7f"
                              "ELF\0\xff garbage\nDRAGMODE=1\n",
                              26);
    temp.Write("config/zorn/profile", garbage);
    zorn::UseProfile(profile);
    EXPECT_EQ(Value(kVariable), 2);
    auto aside = profile;
    aside += ".broken";
    EXPECT_EQ(output.lines, (std::vector<std::wstring>{zorn::FormatHostText(
                                text::kProfileSetAside, profile.wstring(), aside.wstring())}));
    EXPECT_EQ(temp.Read("config/zorn/profile.broken"), garbage);
    // A new profile is now written under the old name, and the copy set aside must not change with
    // it.
    Set(kVariable, 0);
    EXPECT_TRUE(zorn::SaveProfile());
    EXPECT_EQ(temp.Read("config/zorn/profile.broken"), garbage);
}

TEST_F(ProfileTest, AFolderInItsPlaceGivesTheDefaults) {
    std::filesystem::create_directories(profile);
    zorn::UseProfile(profile);
    EXPECT_EQ(Value(kVariable), 2);
    ASSERT_EQ(output.lines.size(), 1u);
    EXPECT_EQ(output.lines[0], zorn::FormatHostText(text::kProfileLeftAlone, profile.wstring(),
                                                    zorn::HostText(text::kFileIsFolder)));
}

TEST_F(ProfileTest, AProfileThatCannotBeWrittenIsWrittenLater) {
    // With a file in the place of a parent folder, the profile can be neither read nor created.
    temp.Write("config", "a file where the profile's folder belongs");
    zorn::UseProfile(profile);
    // Take also empties the list, so the count below covers only the two failed saves.
    EXPECT_EQ(output.Take().size(), 1u) << "it cannot be read either";
    EXPECT_FALSE(zorn::SetDialogData(L"D", L"k", L"v1"));
    EXPECT_FALSE(zorn::SaveProfile());
    EXPECT_EQ(output.lines.size(), 1u) << "the same failure is reported once";
    EXPECT_EQ(zorn::GetDialogData(L"D", L"k"), L"v1") << "kept in memory";
    std::filesystem::remove(temp / "config");
    // The failed saves left the change pending, so this call writes it without a new edit.
    EXPECT_TRUE(zorn::SaveProfile());
    Restart();
    EXPECT_EQ(zorn::GetDialogData(L"D", L"k"), L"v1");
}

TEST_F(ProfileTest, WithoutAPlaceNothingIsWritten) {
    zorn::UseProfile({});
    EXPECT_EQ(output.Take(), (std::vector<std::wstring>{zorn::HostText(text::kNoProfile)}));
    // False reports that the value did not reach a file; it is still held in memory, as the next
    // line shows.
    EXPECT_FALSE(zorn::SetDialogData(L"D", L"k", L"v"));
    EXPECT_EQ(zorn::GetDialogData(L"D", L"k"), L"v");
    EXPECT_FALSE(zorn::SetDialogData(L"D", L"", L"v")) << "an empty key cannot be stored";
}

TEST(ProfilePath, FollowsTheEnvironment) {
    // ZORN_PROFILE wins, then XDG_CONFIG_HOME, then HOME. An empty ZORN_PROFILE counts as unset, a
    // relative XDG_CONFIG_HOME is passed over, and with none of them the path is empty.
    const struct {
        const char* zornProfile;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/p/file", "/x", "/h", "/p/file"},
        {nullptr, "/x", "/h", "/x/zorn/profile"},
        {"", "/x", "/h", "/x/zorn/profile"},
        {nullptr, "relative", "/h", "/h/.config/zorn/profile"},
        {nullptr, nullptr, "/h", "/h/.config/zorn/profile"},
        {nullptr, nullptr, nullptr, ""},
    };
    const auto set = [](const char* name, const char* value) {
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    // The values are copied because setenv may invalidate the pointers getenv returned; nullopt
    // records a variable that was unset, as distinct from empty.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"ZORN_PROFILE", "XDG_CONFIG_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto& c : cases) {
        set("ZORN_PROFILE", c.zornProfile);
        set("XDG_CONFIG_HOME", c.xdg);
        set("HOME", c.home);
        // EXPECT rather than ASSERT lets the loop finish after a mismatch, so the environment is
        // still restored below.
        EXPECT_EQ(zorn::DefaultProfilePath(), c.expected);
    }
    for (const auto& [name, value] : saved) {
        set(name, value ? value->c_str() : nullptr);
    }
}

} // namespace
