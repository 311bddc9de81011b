// The platform's file handles and names, as a safe replacement of a file uses them: what a
// name stands for, a new file beside the old one, and the step that puts it in its place.
#include "wide_path.h"

#include "win/fileapi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;
using korvel::test::TempFolder;

// OPEN_EXISTING neither creates a missing file nor empties one that is there, so a failure here
// says something about the name, and success leaves the content alone. The caller owns the handle
// and has to close it.
HANDLE OpenForWriting(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct TypeCase {
    // Serves twice: as the trace label and as the end of the link's name, so it must be unique
    // among the cases.
    const char* what;
    const char* path; // in the test's folder; a link to it is opened
    DWORD type;
};

TEST(FileApi, GetFileTypeTellsFilesFromDevicesAndPipes) {
    TempFolder folder;
    folder.Write("plain", "x");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A twin of /dev/full of the test's own.
    if (::mknod((folder / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // Making a device node usually takes privileges. Without them the whole test is skipped,
        // the file and pipe cases included.
        GTEST_SKIP() << "no device can be made here";
    }
    const TypeCase cases[] = {{"file", "plain", FILE_TYPE_DISK},
                              {"device", "full", FILE_TYPE_CHAR},
                              {"pipe", "pipe", FILE_TYPE_PIPE}};
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is opened through a link, such as link-device leading to full, so the type
        // reported has to be that of the target and not of the link.
        fs::create_symlink(folder / c.path, folder / (std::string("link-") + c.what));
        // Asking about a pipe opens it without waiting for the other end.
        HANDLE file = CreateFileW(WidePath(folder, std::string("link-") + c.what).c_str(), 0,
                                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetFileType(file), c.type);
        EXPECT_TRUE(CloseHandle(file));
    }
    // Nobody reads the pipe: it cannot be opened for writing.
    EXPECT_EQ(OpenForWriting(WidePath(folder, "pipe")), INVALID_HANDLE_VALUE);
}

TEST(FileApi, OpeningFollowsALinkAndGivesTheFileReached) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    folder.Write("real/plan.svf", "old");
    fs::create_symlink(folder / "real/plan.svf", folder / "link.svf");
    HANDLE file = OpenForWriting(WidePath(folder, "link.svf"));
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    wchar_t path[MAX_PATH];
    const DWORD length = GetFinalPathNameByHandleW(file, path, MAX_PATH, 0);
    EXPECT_EQ(std::wstring(path, length), WidePath(folder, "real/plan.svf"));
    // On success the result leaves out the terminator. When the buffer is too small, here 3
    // characters, it is the size needed with the terminator, hence one more.
    EXPECT_EQ(GetFinalPathNameByHandleW(file, path, 3, 0), length + 1);
    CloseHandle(file);
    // The handle had write access, yet opening and closing it without a write changes nothing.
    EXPECT_EQ(folder.Read("real/plan.svf"), "old");

    EXPECT_EQ(OpenForWriting(WidePath(folder, "missing")), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // A folder exists under this name but does not open as a file, so the error is a refusal and
    // not "not found". Callers can tell the two apart by it.
    EXPECT_EQ(OpenForWriting(WidePath(folder, "real")), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(FileApi, AttributesSayWhatANameIsWithoutFollowingALink) {
    TempFolder folder;
    folder.Write("plain", "x");
    fs::create_symlink(folder / "plain", folder / "link");
    fs::create_directory(folder / "sub");
    EXPECT_EQ(GetFileAttributesW(WidePath(folder, "plain").c_str()), FILE_ATTRIBUTE_ARCHIVE);
    // Only the one bit is tested, because a link may carry other attributes beside it; the plain
    // file and the folder are compared whole.
    EXPECT_TRUE(GetFileAttributesW(WidePath(folder, "link").c_str()) &
                FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(GetFileAttributesW(WidePath(folder, "sub").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesW(WidePath(folder, "none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileApi, TempFilesAreNewFilesInTheFolderGiven) {
    TempFolder folder;
    const std::wstring where = WidePath(folder, "");
    wchar_t first[MAX_PATH];
    wchar_t second[MAX_PATH];
    // The number 0 asks the function to choose a free name and to create the file at once. The
    // first file therefore already takes its name when the second call looks for one.
    ASSERT_NE(GetTempFileNameW(where.c_str(), L"kvxyz", 0, first), 0u);
    ASSERT_NE(GetTempFileNameW(where.c_str(), L"kvxyz", 0, second), 0u);
    EXPECT_NE(std::wstring(first), std::wstring(second));
    for (const wchar_t* name : {first, second}) {
        const std::wstring wide = name;
        // Copying each wide character into one char keeps the name intact only while the path is
        // plain ASCII.
        const fs::path path(std::string(wide.begin(), wide.end()));
        EXPECT_EQ(path.parent_path(), folder.path());
        // Of the prefix kvxyz only the first three characters go into the name.
        EXPECT_TRUE(path.filename().string().starts_with("kvx")) << path;
        EXPECT_EQ(path.extension(), ".TMP");
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(fs::file_size(path), 0u);
    }
    // The folder part alone is now longer than MAX_PATH, so no file name can fit behind it and the
    // call has to fail before it creates anything.
    const std::wstring deep = where + std::wstring(MAX_PATH, L'a');
    EXPECT_EQ(GetTempFileNameW(deep.c_str(), L"kv", 0, first), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
}

TEST(FileApi, ReplaceFileKeepsThePermissionsOfTheFileReplaced) {
    TempFolder folder;
    folder.Write("plan.svf", "old");
    fs::permissions(folder / "plan.svf",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    folder.Write("new.tmp", "new");
    // The new file gets permissions unlike those of the old one, so the check after the
    // replacement can tell whose survived.
    fs::permissions(folder / "new.tmp", fs::perms::all);
    ASSERT_TRUE(ReplaceFileW(WidePath(folder, "plan.svf").c_str(),
                             WidePath(folder, "new.tmp").c_str(), nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(folder.Read("plan.svf"), "new");
    // The new file is moved into place, not copied, so its former name is gone.
    EXPECT_FALSE(fs::exists(folder / "new.tmp"));
    EXPECT_EQ(fs::status(folder / "plan.svf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    folder.Write("other.tmp", "x");
    // There must be a file to replace. When there is none the call fails and leaves the new file
    // where it was, with its content, so the caller still has the data.
    EXPECT_FALSE(ReplaceFileW(WidePath(folder, "missing").c_str(),
                              WidePath(folder, "other.tmp").c_str(), nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(folder.Read("other.tmp"), "x");
}

TEST(FileApi, MoveFileReplacesOnlyWhenAskedAndNeverADevice) {
    TempFolder folder;
    folder.Write("a", "a");
    folder.Write("b", "b");
    const std::wstring a = WidePath(folder, "a");
    const std::wstring b = WidePath(folder, "b");
    // Without the replace flag an existing target stops the move. Both files stay, and the moves
    // below rely on that.
    EXPECT_FALSE(MoveFileExW(a.c_str(), b.c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    folder.Write("target", "t");
    fs::create_symlink(folder / "target", folder / "link");
    EXPECT_TRUE(MoveFileExW(a.c_str(), WidePath(folder, "link").c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    // The link itself was replaced, not what it named.
    EXPECT_FALSE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(folder.Read("link"), "a");
    EXPECT_EQ(folder.Read("target"), "t");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Even with the replace flag a pipe is not overwritten. The file b stays under its name, which
    // the successful delete below confirms.
    EXPECT_FALSE(
        MoveFileExW(b.c_str(), WidePath(folder, "pipe").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(DeleteFileW(b.c_str()));
    EXPECT_FALSE(fs::exists(folder / "b"));
}

TEST(FileApi, FullPathNamesTheFileFromTheCurrentFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. It is put back right after the one call
    // that needs it, before any check can leave the test early.
    fs::current_path(folder.path());
    wchar_t full[MAX_PATH];
    LPWSTR name = nullptr;
    // No folder sub exists here: the path is worked out from its text alone, and "sub/.." simply
    // drops out. The pointer returned in name points into full, at the last part of the path, so
    // it is valid only as long as that buffer.
    const DWORD length = GetFullPathNameW(L"sub/../Drawing1_korvel.log", MAX_PATH, full, &name);
    fs::current_path(before);
    EXPECT_EQ(std::wstring(full, length), WidePath(folder, "Drawing1_korvel.log"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::wstring(name), L"Drawing1_korvel.log");
}

} // namespace
