// A storm of screen size changes while the browser is up, through the automation protocol:
// screens far too small and far too large, then the first size again. The browser is the
// same as before the storm, and keeps working.
#include "fault_fixture.h"

#include <random>

namespace faulttest {
namespace {

constexpr int kResizes = 60;

// The dump lines of a run, as printed.
std::vector<std::string> DumpLines(const Output& output) {
    std::vector<std::string> dumps;
    for (const std::string& line : output.lines) {
        if (line.starts_with("{\"window\"")) {
            dumps.push_back(line);
        }
    }
    return dumps;
}

TEST_F(FaultTest, AStormOfResizesLeavesTheBrowserAsItWas) {
    UseShippedCatalogue();
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> width(1, 300);
    std::uniform_int_distribution<int> height(1, 120);
    std::string storm = "resize 1 1\nresize 300 120\n";
    for (int i = 0; i < kResizes; ++i) {
        storm +=
            "resize " + std::to_string(width(random)) + " " + std::to_string(height(random)) + "\n";
    }
    // The headless screen's own size.
    storm += "resize 80 25\n";
    const Output output = RunHost("KORVEL\ntype GRIP*\ndump\n" + storm +
                                  "dump\nkey Tab\nkey Down\ndump\nkey Escape\nSETVAR GRIPSIZE\n");
    EXPECT_EQ(output.errors, std::vector<std::string>{});
    const std::vector<std::string> dumps = DumpLines(output);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1], dumps[0]);
    // Still a browser that takes keys: the second variable of the list is shown.
    EXPECT_EQ(output.dumps[2].Selected(dialogtest::kList), std::vector<int>{1});
    EXPECT_EQ(output.plain, std::vector<std::string>{"GRIPSIZE = 5"});
}

} // namespace
} // namespace faulttest
