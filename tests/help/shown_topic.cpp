#include "shown_topic.h"

#include <gtest/gtest.h>

namespace helptest {

#ifdef _WIN32

// The system's viewer names its window after the help file's title. Its page is drawn by an
// HTML engine whose text a dump cannot read (and which Wine here lacks): that the viewer is
// up with the shipped file is what can be seen.
void ExpectBrowsersTopic(const korvel::test::Dump& dump) {
    EXPECT_EQ(dump.Class(), "HH Parent");
    EXPECT_EQ(dump.Caption(), "Tresko Tools Help");
}

#else

namespace {

const int kPage = 1;
// The topic's title, and its first heading as the page sets it.
const std::string kTitle = "System Variable Browser";
const std::string kHeading = "System Variable Browser\n=======================\n\n";

} // namespace

void ExpectBrowsersTopic(const korvel::test::Dump& dump) {
    EXPECT_EQ(dump.Class(), "HH Parent");
    EXPECT_EQ(dump.Caption(), kTitle);
    EXPECT_EQ(dump.Ids("HH Child"), std::vector<int>{kPage});
    EXPECT_EQ(dump.Focus(), kPage);
    EXPECT_TRUE(dump.Text(kPage).starts_with(kHeading)) << dump.Text(kPage);
    EXPECT_NE(dump.Text(kPage).find("The KORVEL command opens"), std::string::npos);
}

#endif

} // namespace helptest
