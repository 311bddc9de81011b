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
#ifdef _WIN32
    // On Windows `resize` sizes the browser's own window, in pixels: a storm of window sizes
    // that ends at the window's first size.
    const int unit = 3; // within the protocol's 1000
    const std::vector<int> first = LastDump(RunHost("KORVEL\ndump\n")).WindowRect();
    ASSERT_EQ(first.size(), 4u);
    const std::string firstSize =
        std::to_string(first[2] - first[0]) + " " + std::to_string(first[3] - first[1]);
#else
    const int unit = 1;
    // The headless screen's own size.
    const std::string firstSize = "80 25";
#endif
    std::uniform_int_distribution<int> width(1, 300 * unit);
    std::uniform_int_distribution<int> height(1, 120 * unit);
    std::string storm = "resize 1 1\nresize " + std::to_string(300 * unit) + " " +
                        std::to_string(120 * unit) + "\n";
    for (int i = 0; i < kResizes; ++i) {
        storm +=
            "resize " + std::to_string(width(random)) + " " + std::to_string(height(random)) + "\n";
    }
    storm += "resize " + firstSize + "\n";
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
