// A catalogue that the browser cannot read: the command says why and opens nothing, the
// mask stored before stays, and once the catalogue is mended the same host opens it.
#include "fault_fixture.h"

#include <fstream>
#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace faulttest {
namespace {

namespace fs = std::filesystem;

const std::string kCatalogue =
    dialogtest::Entry("GRIPSIZE", "Integer") + dialogtest::Entry("LUNITS", "Integer");

struct CatalogueFault {
    const char* what;
    bool bound; // needs file permissions to bind the host
    std::function<void(const fs::path&)> spoil;
    std::function<void(const fs::path&)> mend;
    std::function<std::string(const fs::path&)> message;
};

void PrintTo(const CatalogueFault& c, std::ostream* out) {
    *out << c.what;
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What takes the catalogue's place gives way to the catalogue itself.
void Replace(const fs::path& p) {
    fs::remove(p);
    Write(p, kCatalogue);
}

std::string NotFound(const fs::path&) {
    return "The variable catalogue korvel.dat is not on the support path.";
}

const CatalogueFault kFaults[] = {
    {"Unreadable", true,
     [](const fs::path& p) {
         Write(p, kCatalogue);
         fs::permissions(p, fs::perms::none);
     },
     [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); },
     [](const fs::path& p) { return "The file " + p.string() + " cannot be opened."; }},
    {"AFolder", false, [](const fs::path& p) { fs::create_directory(p); }, Replace, NotFound},
#ifndef _WIN32
    // Opening a pipe waits for a writer, and a device may never end: neither is taken. (FIFOs
    // and links to devices are POSIX's.)
    {"APipe", false, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, Replace,
     NotFound},
    {"ALinkToADevice", false, [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     Replace, NotFound},
#endif
};

class EachCatalogueFault : public FaultTest,
                           public ::testing::WithParamInterface<CatalogueFault> {};

TEST_P(EachCatalogueFault, IsReportedAndTheSameHostOpensTheMendedOne) {
    const CatalogueFault& fault = GetParam();
    if (fault.bound && !PermissionsBind()) {
        GTEST_SKIP() << "file permissions cannot be made to bind the host here";
    }
    const fs::path catalogue = support / "korvel.dat";
    fault.spoil(catalogue);
    work.Write("profile", "ZORN PROFILE 1\n[Dialog Vexa:Korvel]\nLastMask=GRIP*\n");
    const auto host = StartHost(fault.bound);
    // SETVAR runs as a command only when no dialog is up.
    host->Write("KORVEL\nSETVAR LUNITS\n");
    ASSERT_TRUE(host->WaitForOutput("LUNITS = 2")) << host->out();
    fault.mend(catalogue);
    host->Write("KORVEL\ndump\nkey Escape\n");
    const Output output = FinishHost(*host);
    EXPECT_EQ(output.plain, (std::vector<std::string>{fault.message(catalogue), "LUNITS = 2"}));
    ASSERT_EQ(output.dumps.size(), 1u);
    EXPECT_EQ(output.dumps[0].Caption(), kBrowser);
    // The failed run stored no mask over the one that was there.
    EXPECT_EQ(output.dumps[0].Text(dialogtest::kMask), "GRIP*");
    EXPECT_EQ(output.dumps[0].Items(dialogtest::kList), std::vector<std::string>{"GRIPSIZE"});
    EXPECT_EQ(support.Read("korvel.dat"), kCatalogue);
}

INSTANTIATE_TEST_SUITE_P(Faults, EachCatalogueFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace faulttest
