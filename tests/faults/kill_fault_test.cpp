// The host killed at random moments of a run that writes the profile after every line: the
// profile is always the old one or a new one, complete, never a broken one.
#include "fault_fixture.h"

#include <csignal>
#include <random>
#include <unistd.h>

namespace faulttest {
namespace {

constexpr int kRuns = 6;
constexpr int kLines = 150;
constexpr int kKeptEntries = 2000;

// The values that the runs give GRIPSIZE; the host's default is 5.
bool IsAValueWritten(const std::string& value) {
    return value.size() == 1 && value[0] >= '3' && value[0] <= '7';
}

class KilledHost : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        // Entries this host does not know are written back unchanged each time: they make
        // every write long enough to be cut.
        kept = "ZORN PROFILE 1\n[Kept]\n";
        for (int i = 0; i < kKeptEntries; ++i) {
            kept += "key" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
        }
        work.Write("profile", kept);
    }
    // Each line sets another value, so that each one writes the profile.
    static std::string Script() {
        std::string script;
        for (int i = 0; i < kLines; ++i) {
            script += "SETVAR GRIPSIZE " + std::to_string(3 + i % 5) + "\nSETVAR GRIPSIZE\n";
        }
        return script;
    }
    void ExpectAWholeProfile() {
        const std::string text = work.Read("profile");
        EXPECT_TRUE(text.starts_with("ZORN PROFILE 1\n")) << text.substr(0, 100);
        EXPECT_NE(text.find(kept.substr(kept.find("[Kept]"))), std::string::npos)
            << "the entries kept for others are not all there";
        const Output next = RunHost("SETVAR GRIPSIZE\n");
        // Only the value: no word about a profile that could not be read.
        ASSERT_EQ(next.plain.size(), 1u) << testing::PrintToString(next.plain);
        const std::string shown = next.plain[0];
        EXPECT_TRUE(shown.starts_with("GRIPSIZE = ") && IsAValueWritten(shown.substr(11))) << shown;
        EXPECT_FALSE(std::filesystem::exists(work / "profile.broken"));
    }
    std::string kept;
};

TEST_F(KilledHost, LeavesTheOldProfileOrTheNew) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> line(1, kLines);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const auto host = StartHost();
        host->Write(Script());
        const int lines = line(random);
        for (int i = 0; i < lines; ++i) {
            ASSERT_TRUE(host->WaitForOutput("GRIPSIZE = ")) << host->out();
        }
        // Somewhere in the writing of the next line's profile, or just before or after.
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        host->Signal(SIGKILL);
        const korvel::test::ProcessResult result = host->Finish();
        EXPECT_TRUE(result.signal == SIGKILL || result.exitCode == 0) << result.err;
        ExpectAWholeProfile();
    }
}

} // namespace
} // namespace faulttest
