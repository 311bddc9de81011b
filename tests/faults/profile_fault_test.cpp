// A profile that is corrupt, cannot be read or cannot be written: the host starts with what
// it can, says so, never destroys what the file held, and keeps the browser's mask until
// the profile can take it.
#include "fault_fixture.h"

#include <functional>

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A file without this first line is set aside as no profile at all; one that has it is read entry
// by entry, as the cases below expect.
const std::string kHeader = "ZORN PROFILE 1\n";
// A profile of an earlier run: a setting and the browser's mask.
const std::string kEarlier = kHeader + "[Dialog Vexa:Korvel]\nLastMask=PICK*\n"
                                       "[Variables]\nGRIPSIZE=7\n";
// Opens the browser, types a mask and ends with OK.
const std::string kTypeMask = "KORVEL\ntype GRIP*\n" + Click(kOk);
// The dump comes before Escape because it shows the window that is open; nothing is typed, so the
// mask in it is the one the browser started with.
const std::string kShowMask = "KORVEL\ndump\nkey Escape\n";

class ProfileFault : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer") +
                     dialogtest::Entry("PICKBOX", "Integer"));
    }
    // The mask that the browser starts with, and the messages of that run.
    std::string MaskShown(Lines* messages = nullptr) {
        // A new host process each time, so a mask typed in an earlier run can only have come
        // through the profile on disk, not from memory.
        const Output output = RunHost(kShowMask);
        if (messages != nullptr) {
            *messages = output.plain;
        }
        // Without a browser there is no dump to index; the text returned matches no mask, so the
        // caller's comparison fails and says why.
        return output.dumps.empty() ? "(no browser)" : output.dumps[0].Text(dialogtest::kMask);
    }
    std::string P() const { return ProfilePath().string(); }
};

struct Corruption {
    const char* what;
    std::string content;
    // A function, because the profile's path is known only once the test's folder exists, while
    // the cases are built before any test runs.
    std::function<Lines(const std::string& profile)> messages;
    const char* gripSize; // as the host starts
    bool setAside;        // renamed "profile.broken", with every byte kept
};

void PrintTo(const Corruption& c, std::ostream* out) {
    *out << c.what;
}

class EachCorruption : public ProfileFault, public ::testing::WithParamInterface<Corruption> {};

// Two runs: the first meets the broken file and, on OK, saves a mask; the second must find that
// mask and print nothing, which shows that the file written is a good one.
TEST_P(EachCorruption, StartsWithWhatCanBeReadAndWritesAGoodProfile) {
    const Corruption& c = GetParam();
    work.Write("profile", c.content);
    const Output first = RunHost("SETVAR GRIPSIZE\n" + kTypeMask);
    Lines expected = c.messages(P());
    expected.push_back(std::string("GRIPSIZE = ") + c.gripSize);
    EXPECT_EQ(first.plain, expected);
    Lines messages;
    EXPECT_EQ(MaskShown(&messages), "GRIP*");
    EXPECT_EQ(messages, Lines{});
    EXPECT_EQ(std::filesystem::exists(work / "profile.broken"), c.setAside);
    if (c.setAside) {
        EXPECT_EQ(work.Read("profile.broken"), c.content);
    }
}

// The length 11 keeps the zero byte inside the garbage; taken as a plain C string the content
// would end after 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Faults, EachCorruption,
    ::testing::Values(
        Corruption{"NotAProfile", std::string("\x01garbage\0\xff\n", 11),
                   [](const std::string& p) {
                       return Lines{p + " is not a profile; it was renamed " + p +
                                    ".broken. The defaults are used."};
                   },
                   "5", true},
        Corruption{"Empty", "",
                   [](const std::string& p) {
                       return Lines{p + " is not a profile; it was renamed " + p +
                                    ".broken. The defaults are used."};
                   },
                   "5", true},
        Corruption{"SomeEntriesBroken",
                   kHeader + "[Variables]\nGRIPSIZE=abc\nno equals sign\nPICKBOX=7\nGRIPSIZE=6\n",
                   [](const std::string& p) {
                       return Lines{p + ": 2 entries could not be read and were left out (first at "
                                        "line 3)."};
                   },
                   "6", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProfileFault, ACorruptProfileSetAsideKeepsTheOneSetAsideBefore) {
    const std::string first(std::string("first\0", 6));
    const std::string second(std::string("second\0", 7));
    work.Write("profile", first);
    RunHost("");
    work.Write("profile", second);
    const Output output = RunHost("");
    EXPECT_EQ(output.plain, Lines{P() + " is not a profile; it was renamed " + P() +
                                  ".broken.1. The defaults are used."});
    EXPECT_EQ(work.Read("profile.broken"), first);
    EXPECT_EQ(work.Read("profile.broken.1"), second);
}

struct Unreadable {
    const char* what;
    bool bound;
    std::function<void(const fs::path&)> spoil;
    std::function<void(const fs::path&)> mend;
    const char* reason;
};

void PrintTo(const Unreadable& c, std::ostream* out) {
    *out << c.what;
}

class EachUnreadable : public ProfileFault, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(EachUnreadable, GivesTheDefaultsAndLeavesTheFileAsItIs) {
    const Unreadable& c = GetParam();
    if (c.bound && !PermissionsBind()) {
        GTEST_SKIP() << "file permissions cannot be made to bind the host here";
    }
    work.Write("profile", kEarlier);
    c.spoil(ProfilePath());
    // GRIPSIZE is asked for before it is set, so 5 is the default and not the 7 in the file. Two
    // things are then changed, the value and the mask, yet the message that they are not written
    // is expected just once.
    const Output output = RunHost("SETVAR GRIPSIZE\nSETVAR GRIPSIZE 9\n" + kTypeMask, c.bound);
    const std::string notWritten = "The profile " + P() +
                                   " could not be read, so the settings of this run are not "
                                   "written to it.";
    EXPECT_EQ(output.plain, (Lines{"Cannot read the profile " + P() + ": " + c.reason +
                                       ". The defaults are used, and the file is left as it is.",
                                   "GRIPSIZE = 5", notWritten}));
    c.mend(ProfilePath());
    // The earlier run's settings are all there once the file can be read again.
    Lines messages;
    // PICK* here and 7 below are the earlier run's; GRIP* or 9 would mean that the faulty run had
    // written over them.
    EXPECT_EQ(MaskShown(&messages), "PICK*");
    EXPECT_EQ(messages, Lines{});
    EXPECT_EQ(RunHost("SETVAR GRIPSIZE\n").plain, Lines{"GRIPSIZE = 7"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachUnreadable,
    ::testing::Values(Unreadable{"NoReadPermission", true,
                                 [](const fs::path& p) { fs::permissions(p, fs::perms::none); },
                                 [](const fs::path& p) {
                                     fs::permissions(p, fs::perms::owner_read |
                                                            fs::perms::owner_write);
                                 },
                                 "Permission denied"},
                      // The folder's name is taken; the profile that was kept elsewhere comes back.
                      Unreadable{"AFolder", false,
                                 [](const fs::path& p) {
                                     // The name has to be free before a folder can take it. `p` is
                                     // const, so the suffix is added to a copy.
                                     fs::rename(p, fs::path(p) += ".kept");
                                     fs::create_directory(p);
                                 },
                                 [](const fs::path& p) {
                                     // remove takes away a folder only when it is empty, so this
                                     // also fails if the host put anything into it.
                                     fs::remove(p);
                                     fs::rename(fs::path(p) += ".kept", p);
                                 },
                                 "it is a folder"}),
    [](const auto& info) { return std::string(info.param.what); });

struct Unwritable {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::function<void(const fs::path&)> mend;
};

void PrintTo(const Unwritable& c, std::ostream* out) {
    *out << c.what;
}

class EachUnwritable : public ProfileFault, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(EachUnwritable, KeepsTheMaskUntilTheProfileCanBeWrittenAgain) {
    // Both cases rest on permissions alone, so the whole test is skipped where these do not bind,
    // with no flag for each case.
    if (!PermissionsBind()) {
        GTEST_SKIP() << "file permissions cannot be made to bind the host here";
    }
    const Unwritable& c = GetParam();
    work.Write("profile", kEarlier);
    c.spoil(ProfilePath());
    // The host must stay alive while the file is mended, so it is fed step by step instead of with
    // one script.
    const auto host = StartHost(true);
    host->Write(kTypeMask);
    // Mending waits for this message; done sooner, the first save could succeed and there would be
    // no fault to recover from.
    ASSERT_TRUE(host->WaitForOutput("Cannot write the profile")) << host->out();
    c.mend(ProfilePath());
    // The next command line writes what the host kept.
    host->Write("SETVAR GRIPSIZE\n");
    // This answer also shows that the profile could be read while it could not be written: 7 is
    // from the earlier run, not the default.
    ASSERT_TRUE(host->WaitForOutput("GRIPSIZE = 7")) << host->out();
    EXPECT_EQ(FinishHost(*host).plain,
              (Lines{"Cannot write the profile " + P() +
                         ": Permission denied. The settings are kept and written at the next "
                         "save.",
                     "GRIPSIZE = 7"}));
    Lines messages;
    EXPECT_EQ(MaskShown(&messages), "GRIP*");
    EXPECT_EQ(messages, Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachUnwritable,
    ::testing::Values(Unwritable{
                          "ReadOnlyFile",
                          [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read); },
                          [](const fs::path& p) {
                              fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
                          }},
                      Unwritable{"ReadOnlyFolder",
                                 [](const fs::path& p) {
                                     // Without the write bit no file can be created, renamed or
                                     // removed in the folder, while the read and search bits still
                                     // let the host open the profile.
                                     fs::permissions(p.parent_path(),
                                                     fs::perms::owner_read | fs::perms::owner_exec);
                                 },
                                 [](const fs::path& p) {
                                     fs::permissions(p.parent_path(), fs::perms::owner_all);
                                 }}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace faulttest
