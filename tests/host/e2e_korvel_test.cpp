// Korvel as the host loads it by default.
#include "e2e_support.h"
#include "korvel_test/program_folder.h"
#include "korvel_test/temp_folder.h"

namespace {

using korvel::test::BinFolder;
using korvel::test::ProgramFolder;
using korvel::test::TempFolder;
using korvel::test::ZornRun;

const std::string kCatalogueMissing =
    "The variable catalogue korvel.dat is not on the support path.";

class KorvelTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a build without korvel does not
        // fail these tests.
        if (!std::filesystem::exists(BinFolder() / korvel::test::LibraryFile("korvel"))) {
            GTEST_SKIP() << "korvel.so is not built";
        }
    }
};

TEST_F(KorvelTest, WithoutTheCatalogueTheCommandSaysSo) {
    TempFolder empty;
    ZornRun run;
    run.args = {"--support-path", empty.path().string()};
    // The command answers in either case and with a leading underscore, so the same message is
    // expected three times.
    run.input = "KORVEL\nkorvel\n_KORVEL\nQUIT\n";
    EXPECT_EQ(RunLines(run), (Lines{kCatalogueMissing, kCatalogueMissing, kCatalogueMissing}));
}

TEST_F(KorvelTest, IsLoadedByDefaultAndCanBeUnloaded) {
    TempFolder empty;
    ZornRun run;
    run.args = {"--support-path", empty.path().string()};
    // No --load is given, so the first MODULES shows what the host loads by itself. After UNLOAD
    // the command must be unknown again.
    run.input = "MODULES\nUNLOAD korvel\nKORVEL\nMODULES\n";
    EXPECT_EQ(RunLines(run),
              (Lines{"Loaded modules:",
                     "  korvel  " + (BinFolder() / korvel::test::LibraryFile("korvel")).string(),
                     "Module korvel unloaded.", Unknown("KORVEL"), "No modules are loaded."}));
}

TEST_F(KorvelTest, WithoutItsResourceLibraryItFailsToLoad) {
    const ProgramFolder bin({"IxTreskoRes.dll"});
    // A resource library in the current folder must not stand in for the missing one.
    TempFolder current;
    std::filesystem::copy_file(BinFolder() / "IxTreskoRes.dll", current / "IxTreskoRes.dll");
    // The first pass runs in the program's own folder, the second in the folder that holds the
    // copied library. Both must give the same failure; if the planted copy were found, the second
    // would load korvel.
    for (const bool planted : {false, true}) {
        korvel::test::ProcessRun run;
        run.program = bin.Program();
        run.args = {"--headless", "--profile", (current / "profile").string()};
        run.input = "KORVEL\nMODULES\n";
        run.workingFolder = planted ? current.path() : bin.Folder();
        const auto result = korvel::test::RunProcess(run);
        // A module that fails to start does not make the host fail: it goes on to read the input
        // and exits with 0.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(korvel::test::Lines(result.out),
                  (Lines{"Module korvel failed to start (result 3) and was unloaded.",
                         Unknown("KORVEL"), "No modules are loaded."}))
            << (planted ? "planted" : "plain");
    }
}

} // namespace
