/*
 * Checks the writing of a file in one step and the reading of small files, on real files in a
 * temporary folder. WriteFileAtomically returns nothing on success and a message on failure, so
 * EXPECT_FALSE around it means that the write worked. The tests also count the folder's entries,
 * to see that no temporary file stays behind.
 */
#include "atomic_file.h"
#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using korvel::test::TempFolder;

// Counts the direct entries only, without going into subfolders.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

TEST(AtomicFile, WritesAndReplacesLeavingNothingElse) {
    TempFolder temp;
    const auto file = temp / "profile";
    EXPECT_FALSE(zorn::WriteFileAtomically(file, "first", false));
    EXPECT_EQ(temp.Read("profile"), "first");
    // The length is given because the text holds a null character, at which a plain literal would
    // end after `sec`.
    EXPECT_FALSE(zorn::WriteFileAtomically(file, std::string("sec\0nd", 6), false));
    EXPECT_EQ(temp.Read("profile"), std::string("sec\0nd", 6));
    EXPECT_EQ(EntriesIn(temp.path()), 1u);
}

// Writing through a link must replace the file it points to. Replacing the link itself would leave
// `real` with its old text and turn `link` into a regular file.
TEST(AtomicFile, KeepsPermissionsAndFollowsLinks) {
    TempFolder temp;
    const auto target = temp.Write("real", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const auto link = temp / "link";
    std::filesystem::create_symlink(target, link);
    EXPECT_FALSE(zorn::WriteFileAtomically(link, "new", false));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(temp.Read("real"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits from the mode and keeps the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, CreatesFoldersOnlyWhenAsked) {
    TempFolder temp;
    // Has to come before the call that may create folders, as it fails only while `a/b` does not
    // exist.
    EXPECT_TRUE(zorn::WriteFileAtomically(temp / "a/b/file", "x", false));
    EXPECT_FALSE(zorn::WriteFileAtomically(temp / "a/b/file", "x", true));
    EXPECT_EQ(temp.Read("a/b/file"), "x");
}

TEST(AtomicFile, AFailureLeavesTheOldFile) {
    TempFolder temp;
    temp.Write("profile", "old");
    // A folder where the file should be cannot be replaced by it.
    std::filesystem::create_directory(temp / "folder");
    const auto failure = zorn::WriteFileAtomically(temp / "folder", "new", false);
    // Stops the test if the write succeeded, since the message is dereferenced next.
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
    // A file where a folder should be: the temporary file cannot even be made.
    EXPECT_TRUE(zorn::WriteFileAtomically(temp / "profile/inner", "new", true));
    EXPECT_EQ(temp.Read("profile"), "old");
    // The two are `profile` and `folder`, both made by the test itself.
    EXPECT_EQ(EntriesIn(temp.path()), 2u) << "no temporary file is left behind";
}

TEST(AtomicFile, ReadsOnlyRegularFilesWithinTheLimit) {
    TempFolder temp;
    temp.Write("small", "12345");
    // Opening a FIFO to read normally waits for a writer, and here there is none: a reader that
    // did so would hang the test.
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(temp / "folder");
    const struct {
        std::string name;
        // The largest size accepted, itself included: five bytes are read at 5 and refused at 4.
        std::size_t limit;
        bool read;
        // True only where nothing exists by that name. A file too large, a FIFO and a folder are
        // refused but not missing.
        bool missing;
    } cases[] = {
        {"small", 5, true, false},  {"small", 4, false, false},   {"none", 10, false, true},
        {"fifo", 10, false, false}, {"folder", 10, false, false},
    };
    for (const auto& c : cases) {
        const auto result = zorn::ReadSmallFile(temp / c.name, c.limit);
        EXPECT_EQ(result.bytes.has_value(), c.read) << c.name;
        EXPECT_EQ(result.missing, c.missing) << c.name;
        // A reason is given exactly when nothing was read, and so for a missing file too.
        EXPECT_EQ(result.reason.empty(), c.read) << c.name;
    }
    EXPECT_EQ(zorn::ReadSmallFile(temp / "small", 5).bytes, "12345");
}

} // namespace
