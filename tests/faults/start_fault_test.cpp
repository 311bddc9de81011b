// Faults that meet the host as it starts: the module's resource library gone or spoilt, and
// a code page that has no converter. The host says what it could not do, destroys nothing,
// and the next command line, or the next start, works.
#include "fault_fixture.h"

#include "korvel_test/program_folder.h"

#include <fstream>
#include <functional>

namespace faulttest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kProfile = "ZORN PROFILE 1\n[Dialog Vexa:Korvel]\nLastMask=GRIP*\n";

struct SpoiltLibrary {
    const char* what;
    std::function<void(const fs::path&)> spoil;
};

void PrintTo(const SpoiltLibrary& c, std::ostream* out) {
    *out << c.what;
}

const SpoiltLibrary kSpoilt[] = {
#ifndef _WIN32
    // Linux only: under Wine the host keeps the test's library path (WINEPATH, the build's
    // program folder), where the library is found when it is not beside the module.
    {"Missing", [](const fs::path& p) { fs::remove(p); }},
#endif
    {"NotALibrary",
     [](const fs::path& p) {
         fs::remove(p);
         std::ofstream(p) << "MZ this is no library\n";
     }},
    {"Empty",
     [](const fs::path& p) {
         fs::remove(p);
         std::ofstream{p};
     }},
    {"AFolder",
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
     }},
};

class EachSpoiltResourceLibrary : public FaultTest,
                                  public ::testing::WithParamInterface<SpoiltLibrary> {};

TEST_P(EachSpoiltResourceLibrary, KorvelFailsToLoadAndTheHostWorksOn) {
    const korvel::test::ProgramFolder programs;
    GetParam().spoil(programs / "IxTreskoRes.dll");
    UseShippedCatalogue();
    work.Write("profile", kProfile);
    korvel::test::ProcessRun run = HostRun("MODULES\nKORVEL\nSETVAR LUNITS\nQUIT\n");
    run.program = programs.Program();
    const Output output = dialogtest::SortOutput(korvel::test::RunProcess(run));
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.plain, (Lines{"Module korvel failed to start (result 3) and was unloaded.",
                                   "No modules are loaded.",
                                   "Unknown command \"KORVEL\". Type a command or a variable's "
                                   "name.",
                                   "LUNITS = 2"}));
    EXPECT_EQ(work.Read("profile"), kProfile);
}

INSTANTIATE_TEST_SUITE_P(Faults, EachSpoiltResourceLibrary, ::testing::ValuesIn(kSpoilt),
                         [](const auto& info) { return std::string(info.param.what); });

class EachCodePageWithoutConverter : public FaultTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(EachCodePageWithoutConverter, StopsTheHostBeforeItTouchesAnything) {
    work.Write("profile", kProfile);
    const std::string codePage = GetParam();
    const korvel::test::ProcessResult refused =
        korvel::test::RunProcess(HostRun("SETVAR GRIPSIZE 9\nQUIT\n", {"--codepage", codePage}));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(dialogtest::HostErrors(refused.err),
              "Code page " + codePage + " is not available.\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(work.Read("profile"), kProfile);
    // The next start without it works, on the profile as it was.
    UseCatalogue(dialogtest::Entry("GRIPSIZE", "Integer"));
    const Output next = RunHost("SETVAR GRIPSIZE\nKORVEL\ndump\n");
    EXPECT_EQ(next.plain, Lines{"GRIPSIZE = 5"});
    ASSERT_EQ(next.dumps.size(), 1u);
    EXPECT_EQ(next.dumps[0].Text(dialogtest::kMask), "GRIP*");
}

INSTANTIATE_TEST_SUITE_P(Faults, EachCodePageWithoutConverter,
                         ::testing::Values("12345", "0", "99999", "4294967295"));

} // namespace
} // namespace faulttest
