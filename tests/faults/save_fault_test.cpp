// A save that cannot be made: into a folder that does not exist, into one that may not be
// written, over a read-only file, into a pipe that nobody reads, onto a device. The browser says
// so and stays up, nothing that was there is lost, and the host works on.
#include "fault_fixture.h"

#include <algorithm>
#include <functional>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kOld = "_GRIPSIZE 9\r\n";

struct SaveFault {
    const char* what;
    bool bound;
    std::function<void(const korvel::test::TempFolder&)> setup;
    const char* typed;
    std::string answers; // to what the file dialog asks after OK
    const char* message; // on the command line, after the folder's path; none: ""
};

void PrintTo(const SaveFault& c, std::ostream* out) {
    *out << c.what;
}

void ReadOnlyFolder(const korvel::test::TempFolder& work) {
    fs::create_directory(work / "locked");
    fs::permissions(work / "locked", fs::perms::owner_read | fs::perms::owner_exec);
}

void ReadOnlyFile(const korvel::test::TempFolder& work) {
    work.Write("old.svf", kOld);
    fs::permissions(work / "old.svf", fs::perms::owner_read);
}

#ifndef _WIN32
// Links to a device of the test's own, a twin of /dev/full.
void Device(const korvel::test::TempFolder& work) {
    ASSERT_EQ(::mknod((work / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    fs::create_symlink(work / "full", work / "full.svf");
    fs::create_symlink(work / "full", work / "full.scr");
}
#endif

const std::string kReplace = Click(kYes);

const SaveFault kFaults[] = {
    // The file dialog itself refuses the name, and the user gives up.
    {"MissingFolder", false, [](const auto&) {}, "missing/new.svf", Click(kOk) + Click(kCancel),
     ""},
    {"ReadOnlyFolder", true, ReadOnlyFolder, "locked/new.svf", "",
     "The file {}/locked/new.svf cannot be written."},
    {"ReadOnlyFolderScript", true, ReadOnlyFolder, "locked/new.scr", "",
     "The file {}/locked/new.scr cannot be written."},
    {"OverAReadOnlyFile", true, ReadOnlyFile, "old.svf", kReplace,
     "The file {}/old.svf cannot be written."},
#ifndef _WIN32
    // Opening a pipe for writing would wait for a reader that never comes. (FIFOs and device
    // nodes are POSIX's.)
    {"APipeWithoutAReader", false,
     [](const auto& work) { ASSERT_EQ(::mkfifo((work / "pipe.svf").c_str(), 0600), 0); },
     "pipe.svf", kReplace, "The file {}/pipe.svf cannot be written."},
    // A device is no file to replace: nothing is written into it.
    {"ADevice", false, Device, "full.svf", kReplace, "The file {}/full.svf cannot be written."},
    {"ADeviceScript", false, Device, "full.scr", kReplace,
     "The file {}/full.scr cannot be written."},
#endif
};

std::string WithFolder(std::string text, const fs::path& folder) {
    const std::size_t at = text.find("{}");
    return dialogtest::NativePath(
        at == std::string::npos ? text : text.replace(at, 2, folder.generic_string()));
}

// Every file under `folder` with its bytes, links as their targets.
std::vector<std::pair<std::string, std::string>> Files(const korvel::test::TempFolder& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = fs::relative(entry.path(), folder.path()).string();
        if (entry.is_symlink()) {
            files.emplace_back(name, "-> " + fs::read_symlink(entry.path()).string());
        } else if (entry.is_regular_file() && name != "profile") {
            fs::permissions(entry.path(), fs::perms::owner_read, fs::perm_options::add);
            files.emplace_back(name, folder.Read(name));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class EachSaveFault : public FaultTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(EachSaveFault, IsReportedAndNothingIsLost) {
    const SaveFault& c = GetParam();
    if (c.bound && !PermissionsBind()) {
        GTEST_SKIP() << "file permissions cannot be made to bind the host here";
    }
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    c.setup(work);
    const auto before = Files(work);
    const Output output =
        RunHost("KORVEL\n" + Click(kSave) + ChooseFile(dialogtest::NativePath(c.typed)) +
                    c.answers + "dump\nkey Escape\nSETVAR GRIPSIZE\n",
                c.bound);
    Lines expected;
    if (*c.message != '\0') {
        expected.push_back(WithFolder(c.message, work.path()));
    }
    expected.push_back("GRIPSIZE = 5");
    EXPECT_EQ(output.plain, expected);
    EXPECT_EQ(output.errors, Lines{});
    ASSERT_FALSE(output.dumps.empty());
    EXPECT_EQ(output.dumps.back().Caption(), kBrowser);
    EXPECT_EQ(Files(work), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, EachSaveFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.what); });

#ifdef _WIN32
// Windows only: a file that another program holds open without sharing it is locked. The save
// says the file cannot be written, and it stays as it was.
TEST_F(FaultTest, AFileThatAnotherProgramHoldsIsNotWritten) {
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    work.Write("old.svf", kOld);
    const HANDLE held = CreateFileW((work / "old.svf").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Output output = RunHost("KORVEL\n" + Click(kSave) + ChooseFile("old.svf") + kReplace +
                                  "dump\nkey Escape\nSETVAR GRIPSIZE\n");
    CloseHandle(held);
    EXPECT_EQ(
        output.plain,
        (Lines{"The file " + (work / "old.svf").string() + " cannot be written.", "GRIPSIZE = 5"}));
    ASSERT_FALSE(output.dumps.empty());
    EXPECT_EQ(output.dumps.back().Caption(), kBrowser);
    EXPECT_EQ(work.Read("old.svf"), kOld);
}
#endif

TEST_F(FaultTest, AFolderThatDoesNotExistIsRefusedByTheFileDialog) {
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    const Output output = RunHost("KORVEL\n" + Click(kSave) +
                                  ChooseFile(dialogtest::NativePath("missing/new.svf")) + "dump\n");
    ASSERT_EQ(output.dumps.size(), 1u);
    dialogtest::ExpectFileDialogMessage(output.dumps[0], "Error",
                                        (work / "missing/new.svf").string() +
                                            "\nThe folder does not exist. Check the name "
                                            "and try again.");
}

} // namespace
} // namespace faulttest
