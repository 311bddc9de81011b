// The host's saves and profile where the file is no ordinary one.
#include "e2e_support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using korvel::test::TempFolder;

// A save that moved a finished file into place would turn a pipe or socket into a regular file, so
// the host must refuse by the kind of the file, both for the name itself and for what a link leads
// to. The final DWGNAME shows that a refused SAVE does not rename the drawing either.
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
    // Strictly less, because the path is copied without a terminator: the zeroed address then
    // still holds a zero after it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // bind creates the socket's entry in the folder, and the entry stays after the descriptor is
    // closed.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
    // The link is relative, yet the message expected below names its target by full path.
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
        // Making a device node takes a privilege that ordinary users lack, so a refusal skips the
        // test and does not fail it.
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
    // Neither the folder store nor the file in it exists yet, so the write must create both.
    // Replacing the link with a regular file would lose the user's arrangement, hence the checks
    // on the link and on its target. The second run then reads the value back through the link.
    std::filesystem::create_symlink("store/real", temp / "profile");
    EXPECT_EQ(RunIn(temp, {}, "SETVAR DRAGMODE 1\n"), Lines{});
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "profile"));
    EXPECT_NE(temp.Read("store/real").find("\nDRAGMODE=1\n"), std::string::npos);
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\n"), (Lines{"DRAGMODE = 1"}));
}

TEST(Profile, AProfileThatIsAPipeIsLeftAlone) {
    TempFolder temp;
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a host
    // that simply opened its profile would hang here.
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

// A temporary file as a killed write leaves it, with an unused name of the writer's pattern.
std::filesystem::path Leftover(const TempFolder& temp, const std::string& file,
                               const std::string& unique) {
    // For "profile" and "Ab3xYz" the name is ".profile.zorn-Ab3xYz".
    return temp.Write("." + file + ".zorn-" + unique, "half a file");
}

TEST(Storage, TemporaryFilesOfKilledWritesAreRemovedAtStart) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "sub");
    // The names removed are a dot, the file's name, ".zorn-" and exactly six letters or digits,
    // beside the profile and the drawing that this run uses. Two leftovers of the profile show
    // that the host does not stop at the first. Among the kept ones, five or seven characters or a
    // hyphen break the pattern, while "other" and the file in sub belong to no file of this run.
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
    // The link's own name fits the pattern, so it is kept for being a link and not for its name.
    std::filesystem::create_symlink(temp / "profile.zorn-Ab3xYz", temp / ".plan.dwg.zorn-link00");
    const int held = ::open((temp / ".plan.dwg.zorn-held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // The name with held00 fits the pattern too, and only this lock protects it. The lock lasts as
    // long as the descriptor, which must therefore stay open until the run has ended.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(RunIn(temp, {"plan.dwg"}, "QUIT\n"),
              (Lines{"Drawing " + Folder(temp) +
                     "plan.dwg does not exist yet: a new drawing of that name is started."}));
    ::close(held);
    for (const auto& file : stale) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    for (const auto& file : kept) {
        // symlink_status looks at the link itself, where a plain exists would answer for its
        // target.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << file;
    }
}

} // namespace
