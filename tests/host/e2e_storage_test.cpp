#include "e2e_support.h"
#include "korvel_test/temp_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using korvel::test::TempFolder;
using korvel::test::ZornRun;
using Lines = std::vector<std::string>;

// Runs the host in `folder` with the test module instead of Korvel; the module's own line is
// left out.
Lines RunIn(const TempFolder& folder, std::vector<std::string> args, const std::string& input) {
    ZornRun run;
    run.args = std::move(args);
    run.args.insert(run.args.end(),
                    {"--load", TestModule("hello"), "--profile", (folder / "profile").string()});
    run.workingFolder = folder.path();
    run.input = input;
    Lines lines = RunLines(run);
    std::erase(lines, "hello: unload");
    return lines;
}

std::string Folder(const TempFolder& temp) {
    return temp.path().string() + "/";
}

TEST(Drawings, SavedVariablesComeBackWithTheDrawing) {
    TempFolder temp;
    const std::string plan = (temp / "plan.dwg").string();
    EXPECT_EQ(
        RunIn(temp, {"plan.dwg"}, "SETVAR LUNITS 4\nSETVAR LUPREC 6\nSAVE\nQUIT\n"),
        (Lines{"Drawing " + plan + " does not exist yet: a new drawing of that name is started.",
               "Drawing saved as " + plan + "."}));
    EXPECT_EQ(temp.Read("plan.dwg").rfind("ZORN DRAWING 1\n", 0), 0u);
    EXPECT_EQ(RunIn(temp, {plan}, "LUNITS\nLUPREC\nDWGNAME\nDWGPREFIX\n"),
              (Lines{"LUNITS = 4", "LUPREC = 6", "DWGNAME = \"plan.dwg\"",
                     "DWGPREFIX = \"" + Folder(temp) + "\""}));
}

TEST(Drawings, WithoutADrawingTheHostStartsDrawing1) {
    TempFolder temp;
    EXPECT_EQ(RunIn(temp, {}, "DWGNAME\nDWGPREFIX\nSAVE\n"),
              (Lines{"DWGNAME = \"Drawing1.dwg\"", "DWGPREFIX = \"" + Folder(temp) + "\"",
                     "Drawing saved as " + Folder(temp) + "Drawing1.dwg."}));
}

TEST(Drawings, SaveUnderANewNameRenamesTheDrawing) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "sub");
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 3\nSAVE \"sub/my plan\"\nDWGNAME\nDWGPREFIX\n"),
              (Lines{"Drawing saved as " + Folder(temp) + "sub/my plan.dwg.",
                     "DWGNAME = \"my plan.dwg\"", "DWGPREFIX = \"" + Folder(temp) + "sub/\""}));
    EXPECT_EQ(RunIn(temp, {}, "OPEN sub/my plan.dwg\nLUNITS\nDWGNAME\n"),
              (Lines{"Drawing " + Folder(temp) + "sub/my plan.dwg opened.", "LUNITS = 3",
                     "DWGNAME = \"my plan.dwg\""}));
}

TEST(Drawings, ANewDrawingDoesNotReplaceAnotherFileOfItsName) {
    TempFolder temp;
    temp.Write("Drawing1.dwg", "someone else's\n");
    const std::string path = Folder(temp) + "Drawing1.dwg";
    EXPECT_EQ(RunIn(temp, {}, "SAVE\n"),
              (Lines{path + " already exists and is another drawing. SAVE with that name replaces "
                            "it; SAVE with another name saves elsewhere."}));
    EXPECT_EQ(temp.Read("Drawing1.dwg"), "someone else's\n");
    EXPECT_EQ(RunIn(temp, {}, "SAVE Drawing1.dwg\nSAVE\n"),
              (Lines{"Drawing saved as " + path + ".", "Drawing saved as " + path + "."}));
}

TEST(Drawings, UnsavedChangesAreMentionedAtTheEnd) {
    TempFolder temp;
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 3\n"),
              (Lines{"Changes to Drawing1.dwg were not saved."}));
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 2\n"), Lines{});
}

TEST(Drawings, OpeningAnotherDrawingMentionsTheUnsavedChangesFirst) {
    TempFolder temp;
    const std::string plan = Folder(temp) + "plan.dwg";
    ASSERT_EQ(RunIn(temp, {}, "SETVAR LUNITS 4\nSAVE plan\n"),
              (Lines{"Drawing saved as " + plan + "."}));
    // A changed drawing, an unchanged one, and a changed one opened again from its file.
    EXPECT_EQ(RunIn(temp, {},
                    "SETVAR LUNITS 3\nOPEN plan.dwg\nOPEN plan.dwg\nSETVAR LUNITS 1\n"
                    "OPEN plan.dwg\nLUNITS\n"),
              (Lines{"Changes to Drawing1.dwg were not saved.", "Drawing " + plan + " opened.",
                     "Drawing " + plan + " opened.", "Changes to plan.dwg were not saved.",
                     "Drawing " + plan + " opened.", "LUNITS = 4"}));
}

TEST(Drawings, ADrawingThatCannotBeReadLeavesTheOpenOne) {
    TempFolder temp;
    temp.Write("broken.dwg", "ZORN DRAWING 99\nLUNITS=4\n");
    std::filesystem::create_directory(temp / "folder.dwg");
    EXPECT_EQ(
        RunIn(temp, {},
              "SETVAR LUNITS 5\nOPEN broken.dwg\nOPEN missing.dwg\n"
              "OPEN folder.dwg\nLUNITS\nDWGNAME\n"),
        (Lines{Folder(temp) + "broken.dwg is not a drawing.",
               "Drawing " + Folder(temp) + "missing.dwg not found.",
               "Cannot open drawing " + Folder(temp) + "folder.dwg: it is a folder.", "LUNITS = 5",
               "DWGNAME = \"Drawing1.dwg\"", "Changes to Drawing1.dwg were not saved."}));
}

TEST(Drawings, ABrokenDrawingAtStartIsNeverOverwritten) {
    TempFolder temp;
    const std::string broken = "\x7f"
                               "ELF garbage\n";
    temp.Write("broken.dwg", broken);
    EXPECT_EQ(RunIn(temp, {"broken.dwg"}, "DWGNAME\nSAVE\n"),
              (Lines{Folder(temp) + "broken.dwg is not a drawing.",
                     "Starting with a new drawing, " + Folder(temp) + "Drawing1.dwg.",
                     "DWGNAME = \"Drawing1.dwg\"",
                     "Drawing saved as " + Folder(temp) + "Drawing1.dwg."}));
    EXPECT_EQ(temp.Read("broken.dwg"), broken);
}

TEST(Drawings, ReadableEntriesOfADamagedDrawingAreKept) {
    TempFolder temp;
    temp.Write("damaged.dwg", "ZORN DRAWING 1\n[Variables]\nLUNITS=4\nLUPREC=99\nnonsense\n"
                              "FUTUREVAR=1\n");
    EXPECT_EQ(
        RunIn(temp, {"damaged.dwg"}, "LUNITS\nLUPREC\nSAVE\n"),
        (Lines{Folder(temp) + "damaged.dwg: 2 entries could not be read and were left out "
                              "(first at line 4).",
               "LUNITS = 4", "LUPREC = 4", "Drawing saved as " + Folder(temp) + "damaged.dwg."}));
    EXPECT_NE(temp.Read("damaged.dwg").find("\nFUTUREVAR=1\n"), std::string::npos)
        << "entries of variables this host does not know are written back";
}

TEST(Profile, RegistryVariablesOutliveTheRun) {
    TempFolder temp;
    EXPECT_EQ(RunIn(temp, {}, "SETVAR DRAGMODE 1\nQUIT\n"), Lines{});
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\nLUNITS\n"), (Lines{"DRAGMODE = 1", "LUNITS = 2"}));
}

TEST(Profile, ABrokenProfileGivesTheDefaults) {
    TempFolder temp;
    temp.Write("profile", "ZORN PROFILE 1\n[Variables]\nDRAGMODE=7\n");
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\n"),
              (Lines{(temp / "profile").string() +
                         ": 1 entries could not be read and were left out (first at line 3).",
                     "DRAGMODE = 2"}));
}

TEST(Drawings, SaveReplacesOnlyRegularFiles) {
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((temp / "fifo.dwg").c_str(), 0600), 0);
    std::filesystem::create_symlink(temp / "pipe", temp / "x.dwg");
    // A socket stands for a device, which a test cannot make: a failing build would
    // replace a real one.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (temp / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
    std::filesystem::create_symlink("socket", temp / "socket.dwg");
    std::filesystem::create_directory(temp / "folder");
    std::filesystem::create_symlink("folder", temp / "dir.dwg");
    const std::string at = Folder(temp);
    EXPECT_EQ(
        RunIn(temp, {}, "SAVE fifo.dwg\nSAVE x.dwg\nSAVE socket.dwg\nSAVE dir.dwg\nDWGNAME\n"),
        (Lines{"Cannot save drawing " + at + "fifo.dwg: it is not a regular file.",
               "Cannot save drawing " + at + "x.dwg: it links to " + at +
                   "pipe, which is not a regular file.",
               "Cannot save drawing " + at + "socket.dwg: it links to " + at +
                   "socket, which is not a regular file.",
               "Cannot save drawing " + at + "dir.dwg: it links to " + at +
                   "folder, which is a folder.",
               "DWGNAME = \"Drawing1.dwg\""}));
    EXPECT_TRUE(std::filesystem::is_fifo(temp / "fifo.dwg"));
    EXPECT_TRUE(std::filesystem::is_fifo(temp / "pipe"));
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "x.dwg"));
    EXPECT_TRUE(std::filesystem::is_socket(temp / "socket"));
    EXPECT_TRUE(std::filesystem::is_empty(temp / "folder"));
}

// A device of the test's own, a twin of /dev/full, where the system lets the test make one.
TEST(Drawings, SaveLeavesADeviceAsItIs) {
    TempFolder temp;
    for (const char* name : {"full", "twin.dwg"}) {
        if (::mknod((temp / name).c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            GTEST_SKIP() << "this user may not make a device node";
        }
    }
    std::filesystem::create_symlink("full", temp / "device.dwg");
    const std::string at = Folder(temp);
    EXPECT_EQ(RunIn(temp, {}, "SAVE device.dwg\nSAVE twin.dwg\n"),
              (Lines{"Cannot save drawing " + at + "device.dwg: it links to " + at +
                         "full, which is not a regular file.",
                     "Cannot save drawing " + at + "twin.dwg: it is not a regular file."}));
    EXPECT_TRUE(std::filesystem::is_character_file(temp / "full"));
    EXPECT_TRUE(std::filesystem::is_character_file(temp / "twin.dwg"));
}

TEST(Profile, ADanglingLinkIsWrittenThroughToItsTarget) {
    TempFolder temp;
    std::filesystem::create_symlink("store/real", temp / "profile");
    EXPECT_EQ(RunIn(temp, {}, "SETVAR DRAGMODE 1\n"), Lines{});
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "profile"));
    EXPECT_NE(temp.Read("store/real").find("\nDRAGMODE=1\n"), std::string::npos);
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\n"), (Lines{"DRAGMODE = 1"}));
}

TEST(Profile, AProfileThatIsAPipeIsLeftAlone) {
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "profile").c_str(), 0600), 0);
    const std::string profile = (temp / "profile").string();
    EXPECT_EQ(
        RunIn(temp, {}, "SETVAR DRAGMODE 1\n"),
        (Lines{"Cannot read the profile " + profile +
                   ": it is not a regular file. The defaults are used, and the file is "
                   "left as it is.",
               "The profile " + profile +
                   " could not be read, so the settings of this run are not written to it."}));
    EXPECT_TRUE(std::filesystem::is_fifo(temp / "profile"));
}

TEST(Storage, SectionsThatTheHostDoesNotKnowAreWrittenBackEvenWhenEmpty) {
    TempFolder temp;
    const std::string unknown = "[Future]\n[Later]\nkey=value\n[Empty too]\n";
    temp.Write("plan.dwg", "ZORN DRAWING 1\n" + unknown + "[Variables]\nLUNITS=3\n");
    temp.Write("profile", "ZORN PROFILE 1\n" + unknown + "[Variables]\nDRAGMODE=1\n");
    EXPECT_EQ(RunIn(temp, {"plan.dwg"}, "SETVAR LUNITS 4\nSETVAR DRAGMODE 0\nSAVE\n"),
              (Lines{"Drawing saved as " + Folder(temp) + "plan.dwg."}));
    EXPECT_EQ(temp.Read("plan.dwg").find(unknown), 15u) << temp.Read("plan.dwg");
    EXPECT_EQ(temp.Read("profile").find(unknown), 15u) << temp.Read("profile");
    EXPECT_NE(temp.Read("profile").find("\nDRAGMODE=0\n"), std::string::npos);
}

// A temporary file as a killed write leaves it, with an unused name of the writer's pattern.
std::filesystem::path Leftover(const TempFolder& temp, const std::string& file,
                               const std::string& unique) {
    return temp.Write("." + file + ".zorn-" + unique, "half a file");
}

TEST(Storage, TemporaryFilesOfKilledWritesAreRemovedAtStart) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "sub");
    const auto stale = {Leftover(temp, "profile", "Ab3xYz"), Leftover(temp, "plan.dwg", "000000"),
                        Leftover(temp, "profile", "q1W2e3")};
    // Names the writer does not make (a user's own among them), a link, and a file that
    // another host is writing.
    const auto kept = {Leftover(temp, "profile", "Ab3xY"),
                       Leftover(temp, "profile", "Ab3xYz1"),
                       Leftover(temp, "profile", "Ab-xYz"),
                       Leftover(temp, "other", "Ab3xYz"),
                       temp.Write("profile.zorn-Ab3xYz", ""),
                       temp.Write("sub/.plan.dwg.zorn-Ab3xYz", ""),
                       Leftover(temp, "plan.dwg", "held00"),
                       temp / ".plan.dwg.zorn-link00",
                       temp.Write(".profile.backup", "a user's own"),
                       temp.Write(".plan.dwg.Ab3xYz", "")};
    std::filesystem::create_symlink(temp / "profile.zorn-Ab3xYz", temp / ".plan.dwg.zorn-link00");
    const int held = ::open((temp / ".plan.dwg.zorn-held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(RunIn(temp, {"plan.dwg"}, "QUIT\n"),
              (Lines{"Drawing " + Folder(temp) +
                     "plan.dwg does not exist yet: a new drawing of that name is started."}));
    ::close(held);
    for (const auto& file : stale) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    for (const auto& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << file;
    }
}

} // namespace
