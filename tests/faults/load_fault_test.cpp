// A save file that the Load button cannot take in: one that may not be read, and a pipe
// with nobody writing to it. The browser says so or restores nothing, and nothing waits.
#include "fault_fixture.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>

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

const LoadFault kFaults[] = {
    {"Unreadable", true,
     [](const fs::path& p) {
         std::ofstream(p) << "_GRIPSIZE 9\r\n";
         fs::permissions(p, fs::perms::none);
     },
     "The file {}/in.svf cannot be opened.", ""},
    // Opening a pipe would wait for a writer that never comes.
    {"APipeWithoutAWriter", false,
     [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "",
     "Restore System Variables"},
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

} // namespace
} // namespace faulttest
