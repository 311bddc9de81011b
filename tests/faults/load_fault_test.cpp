// A save file that the Load button cannot take in: one that may not be read, a pipe with
// nobody writing to it, a device, one that fails while it is read, one larger than memory.
// The browser says so and stays up as it was, and nothing waits.
#include "fault_fixture.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct LoadFault {
    const char* what;
    bool bound;
    std::function<void(const fs::path&)> make;
    const char* message; // on the command line, after the folder's path; none: ""
    const char* summary; // the restore's message box; none: ""
};

void PrintTo(const LoadFault& c, std::ostream* out) {
    *out << c.what;
}

// A link at `path` to a memory device of the test's own: 5 a twin of /dev/zero, 9 of
// /dev/urandom.
void LinkToDevice(const fs::path& path, unsigned minor) {
    const fs::path device = path.parent_path() / ("device" + std::to_string(minor));
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0);
    fs::create_symlink(device, path);
}

const LoadFault kFaults[] = {
    {"Unreadable", true,
     [](const fs::path& p) {
         std::ofstream(p) << "_GRIPSIZE 9\r\n";
         fs::permissions(p, fs::perms::none);
     },
     "The file {}/in.svf cannot be opened.", ""},
    // Reading a pipe would wait for a writer that never comes, a device would never end.
    {"APipeWithoutAWriter", false,
     [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "The file {}/in.svf cannot be opened: it is not a regular file.", ""},
    {"ADeviceWithoutEnd", false, [](const fs::path& p) { LinkToDevice(p, 5); },
     "The file {}/in.svf cannot be opened: it is not a regular file.", ""},
    {"ADeviceOfRandomBytes", false, [](const fs::path& p) { LinkToDevice(p, 9); },
     "The file {}/in.svf cannot be opened: it is not a regular file.", ""},
    // A file that opens and then cannot be read.
    {"AReadError", false, [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
     "The file {}/in.svf cannot be opened.", ""},
};

class EachLoadFault : public FaultTest, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(EachLoadFault, IsReportedAndTheHostWorksOn) {
    const LoadFault& c = GetParam();
    if (c.bound && !PermissionsBind()) {
        GTEST_SKIP() << "file permissions cannot be made to bind the host here";
    }
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    c.make(work / "in.svf");
    const std::string summary = *c.summary != '\0' ? "dump\n" + Click(kOk) : "";
    const Output output = RunHost("KORVEL\n" + Click(kLoad) + ChooseFile("in.svf") + summary +
                                      "dump\nkey Escape\nSETVAR GRIPSIZE\n",
                                  c.bound);
    Lines expected;
    if (*c.message != '\0') {
        std::string message = c.message;
        expected.push_back(message.replace(message.find("{}"), 2, work.path().string()));
    }
    expected.push_back("GRIPSIZE = 5");
    EXPECT_EQ(output.plain, expected);
    ASSERT_EQ(output.dumps.size(), *c.summary != '\0' ? 2u : 1u);
    EXPECT_EQ(output.dumps.front().Caption(), *c.summary != '\0' ? c.summary : kBrowser);
    EXPECT_EQ(output.dumps.back().Caption(), kBrowser);
}

INSTANTIATE_TEST_SUITE_P(Faults, EachLoadFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.what); });

// The mask typed and the value checked but not yet set are still there after the failed
// Load, and OK sets the value.
TEST_F(FaultTest, AFailedLoadKeepsWhatTheUserTyped) {
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer") +
                 dialogtest::Entry("GRIDMODE", "Switch"));
    fs::create_symlink("/proc/self/mem", work / "in.svf");
    const Output output =
        RunHost("KORVEL\ntype GRIP*\n" + Select(kList, {0}) + Click(kNewValue) +
                "key Backspace\n"
                "type 7\nkey Tab\n" +
                Click(kLoad) + ChooseFile("in.svf") + "dump\n" + Click(kOk) + "SETVAR GRIPSIZE\n");
    ASSERT_EQ(output.dumps.size(), 1u);
    EXPECT_EQ(output.dumps[0].Caption(), kBrowser);
    EXPECT_EQ(output.dumps[0].Text(dialogtest::kMask), "GRIP*");
    EXPECT_EQ(output.dumps[0].Items(dialogtest::kList), Lines{"GRIPSIZE"});
    EXPECT_EQ(output.plain, (Lines{"The file " + (work / "in.svf").string() + " cannot be opened.",
                                   "GRIPSIZE = 7"}));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryCanRunOut = false;
#else
constexpr bool kMemoryCanRunOut = true;
#endif
// Far more than the host needs, far less than the file's one line.
const std::string kMemoryLimit = "--as=" + std::to_string(400 << 20);

// A file of 2 GB whose one line holds a variable's name, a blank and zero bytes.
void HugeFile(const fs::path& path, const std::string& start) {
    std::ofstream(path) << start;
    fs::resize_file(path, std::uintmax_t{2} << 30);
}

TEST_F(FaultTest, ASaveFileLargerThanMemoryIsReportedAndTheBrowserStays) {
    if (!kMemoryCanRunOut) {
        GTEST_SKIP() << "the sanitizer's allocator ends the program when memory runs out";
    }
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    HugeFile(work / "in.svf", "_GRIPSIZE ");
    const korvel::test::ProcessResult result =
        korvel::test::RunProcess(Limited(HostRun("KORVEL\n" + Click(kLoad) + ChooseFile("in.svf") +
                                                 "dump\nkey Escape\nSETVAR GRIPSIZE\n"),
                                         kMemoryLimit, false));
    const Output output = dialogtest::SortOutput(result);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(output.dumps.size(), 1u);
    EXPECT_EQ(output.dumps[0].Caption(), kBrowser);
    EXPECT_EQ(output.plain,
              (Lines{"Not enough memory to read the file " + (work / "in.svf").string() + ".",
                     "GRIPSIZE = 5"}));
}

TEST_F(FaultTest, ACatalogueLargerThanMemoryIsReported) {
    if (!kMemoryCanRunOut) {
        GTEST_SKIP() << "the sanitizer's allocator ends the program when memory runs out";
    }
    HugeFile(support / "korvel.dat", "*GRIPSIZE|Integer|Drawing|\"5\"\n");
    const korvel::test::ProcessResult result = korvel::test::RunProcess(
        Limited(HostRun("KORVEL\ndump\nSETVAR GRIPSIZE\n"), kMemoryLimit, false));
    const Output output = dialogtest::SortOutput(result);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(output.dumps.size(), 0u);
    EXPECT_EQ(
        output.plain,
        (Lines{"Not enough memory to read the file " + (support / "korvel.dat").string() + ".",
               "Unknown command \"dump\". Type a command or a variable's name.", "GRIPSIZE = 5"}));
}

} // namespace
} // namespace faulttest
