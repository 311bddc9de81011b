/*
 * Drives a help viewer without any window, over two small pages held in memory, and reads its
 * state back after each command. Open() shows a topic, Execute() scrolls, marks, follows or goes
 * back, and Resize() sets the space for the layout. The tests watch the topic, the top line, the
 * marked link and its status text together, since following a link and going back change several
 * of them at once. Page a is long enough to scroll in the fixture's ten rows, page b is not.
 */
#include "help_viewer.h"
#include "text_encoding.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::hhctrl::HelpCommand;
using platform::hhctrl::HelpViewer;

class PageSource : public platform::hhctrl::TopicSource {
public:
    explicit PageSource(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {}
    // A topic that is not in the map gives no value, which is how the viewer learns that a page is
    // missing. The map looks up by std::string, so the view is copied into one first.
    std::optional<std::string> ReadTopic(std::string_view topic) const override {
        const auto found = pages_.find(std::string(topic));
        return found == pages_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string> pages_;
};

// Page a: four links on its first lines, then 30 filler lines, then the anchor "end".
std::string PageA() {
    std::string html = "<title>Page A</title><p><a href=\"b.htm\">to b</a><br>"
                       "<a href=\"#end\">to the end</a><br>"
                       "<a href=\"http://example.com/\">web</a><br>"
                       "<a href=\"missing.htm\">gone</a></p>";
    // The filler makes the page much taller than the window, so that the anchor and the fifth link
    // lie far below the first four.
    for (int i = 0; i < 30; ++i) {
        html += "<p>filler " + std::to_string(i) + "</p>";
    }
    return html + "<p><a name=\"end\">The end</a> <a href=\"b.htm#part\">b part</a></p>";
}

std::unique_ptr<PageSource> Pages() {
    // The keys are full topic paths, while the links in the pages are relative: "b.htm" on
    // /html/a.htm has to resolve to /html/b.htm.
    return std::make_unique<PageSource>(std::map<std::string, std::string>{
        {"/html/a.htm", PageA()},
        {"/html/b.htm", "<title>Page B</title><p>line</p><p>line</p><p id=part>Part</p>"
                        "<p><a href=a.htm>back to a</a></p>"}});
}

class HelpViewerTest : public ::testing::Test {
protected:
    HelpViewer viewer{Pages(), 40, 10};
    std::string Info() const { return platform::hhctrl::ToUtf8(viewer.LinkInfo()); }
};

TEST_F(HelpViewerTest, OpenShowsAReadableTopicOnly) {
    EXPECT_FALSE(viewer.Open("/html/none.htm"));
    // With nothing opened before, a failed open leaves no topic at all.
    EXPECT_TRUE(viewer.Topic().empty());
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    EXPECT_EQ(viewer.Topic(), "/html/a.htm");
    EXPECT_EQ(viewer.Title(), U"Page A");
    EXPECT_EQ(viewer.Top(), 0);
    EXPECT_FALSE(viewer.Open("/html/none.htm"));
    EXPECT_EQ(viewer.Topic(), "/html/a.htm"); // a failed open keeps what was shown
}

TEST_F(HelpViewerTest, OpenWithAFragmentScrollsToIt) {
    ASSERT_TRUE(viewer.Open("/html/a.htm#end"));
    // The anchor is too near the end of the page to reach the top row, so the top stops at the
    // last full window of ten lines.
    EXPECT_EQ(viewer.Top(), static_cast<int>(viewer.Page().lines.size()) - 10);
    ASSERT_TRUE(viewer.Open("/html/b.htm#part"));
    EXPECT_GT(viewer.Page().AnchorLine(U"part"), 0);
    EXPECT_EQ(viewer.Top(), 0); // a page shorter than the window does not scroll
}

TEST_F(HelpViewerTest, ScrollingStaysOnThePage) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    // The highest top line that still fills the window.
    const int last = static_cast<int>(viewer.Page().lines.size()) - viewer.Height();
    ASSERT_GT(last, 20);
    // Execute returns false when the command could change nothing, here at the top and further
    // down at the end.
    EXPECT_FALSE(viewer.Execute(HelpCommand::LineUp));
    EXPECT_TRUE(viewer.Execute(HelpCommand::LineDown));
    EXPECT_EQ(viewer.Top(), 1);
    EXPECT_TRUE(viewer.Execute(HelpCommand::PageDown));
    EXPECT_EQ(viewer.Top(), 11);
    EXPECT_TRUE(viewer.Execute(HelpCommand::End));
    EXPECT_EQ(viewer.Top(), last);
    EXPECT_FALSE(viewer.Execute(HelpCommand::PageDown));
    EXPECT_TRUE(viewer.Execute(HelpCommand::PageUp));
    EXPECT_EQ(viewer.Top(), last - 10);
    EXPECT_TRUE(viewer.Execute(HelpCommand::Top));
    EXPECT_EQ(viewer.Top(), 0);
}

TEST_F(HelpViewerTest, FollowingALinkAndGoingBack) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    EXPECT_FALSE(viewer.Execute(HelpCommand::Follow)); // nothing marked yet
    ASSERT_TRUE(viewer.Execute(HelpCommand::NextLink));
    EXPECT_EQ(viewer.Selected(), 0);
    EXPECT_EQ(Info(), "Link to /html/b.htm");
    ASSERT_TRUE(viewer.Execute(HelpCommand::Follow));
    EXPECT_EQ(viewer.Topic(), "/html/b.htm");
    // A page reached by a link starts with no link marked, which is -1.
    EXPECT_EQ(viewer.Selected(), -1);
    ASSERT_TRUE(viewer.Execute(HelpCommand::Back));
    EXPECT_EQ(viewer.Topic(), "/html/a.htm");
    // Back restores the mark along with the topic. That was the only step on the way back, so the
    // next Back has nothing to do.
    EXPECT_EQ(viewer.Selected(), 0);
    EXPECT_FALSE(viewer.Execute(HelpCommand::Back));
}

TEST_F(HelpViewerTest, AFragmentLinkJumpsOnThePageAndBackReturns) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    viewer.Execute(HelpCommand::NextLink);
    ASSERT_TRUE(viewer.Execute(HelpCommand::NextLink));
    EXPECT_EQ(Info(), "Link to #end");
    ASSERT_TRUE(viewer.Execute(HelpCommand::Follow));
    // A jump within the page counts as a step too, so Back below returns to the old top line and
    // to link 1, the one followed.
    EXPECT_GT(viewer.Top(), 20);
    ASSERT_TRUE(viewer.Execute(HelpCommand::Back));
    EXPECT_EQ(viewer.Top(), 0);
    EXPECT_EQ(viewer.Selected(), 1);
}

TEST_F(HelpViewerTest, LinksOutOfTheHelpOrToMissingPagesAreNotFollowed) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    // Three steps reach link 2, the web address.
    for (int i = 0; i < 3; ++i) {
        viewer.Execute(HelpCommand::NextLink);
    }
    EXPECT_EQ(Info(), "Outside this help, not followed: http://example.com/");
    EXPECT_FALSE(viewer.Execute(HelpCommand::Follow));
    EXPECT_EQ(viewer.Topic(), "/html/a.htm");
    viewer.Execute(HelpCommand::NextLink);
    EXPECT_EQ(Info(), "Link to /html/missing.htm");
    EXPECT_FALSE(viewer.Execute(HelpCommand::Follow));
    // The status text calls the page missing only once following it has failed; until then it
    // reads like any other link.
    EXPECT_EQ(Info(), "Not in this help file: /html/missing.htm");
    EXPECT_EQ(viewer.Topic(), "/html/a.htm");
    // Refused links must not be recorded as steps, or Back would seem to work here.
    EXPECT_FALSE(viewer.Execute(HelpCommand::Back));
}

TEST_F(HelpViewerTest, MarkingALinkOffTheScreenScrollsToIt) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(viewer.Execute(HelpCommand::NextLink));
    }
    // The first four links are on the opening screen, so marking them does not scroll.
    EXPECT_EQ(viewer.Top(), 0);
    ASSERT_TRUE(viewer.Execute(HelpCommand::NextLink)); // "b part" is far below
    const int line = viewer.Page().FirstLineOf(viewer.Selected());
    EXPECT_GE(line, viewer.Top());
    EXPECT_LT(line, viewer.Top() + viewer.Height());
    EXPECT_GT(viewer.Top(), 20);
    // Marking does not wrap round to the first link.
    EXPECT_FALSE(viewer.Execute(HelpCommand::NextLink)); // the last link
    ASSERT_TRUE(viewer.Execute(HelpCommand::Follow));
    EXPECT_EQ(viewer.Topic(), "/html/b.htm");
}

TEST_F(HelpViewerTest, MarkingStartsFromWhatIsOnTheScreen) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    viewer.Execute(HelpCommand::End);
    // Nothing is marked yet, so the search begins at the top line shown and passes over the four
    // links above it.
    ASSERT_TRUE(viewer.Execute(HelpCommand::NextLink));
    EXPECT_EQ(Info(), "Link to /html/b.htm#part");
    viewer.Execute(HelpCommand::Top);
    ASSERT_TRUE(viewer.Execute(HelpCommand::PreviousLink));
    // Link 3 is both the one before the marked link 4 and the last one on the first screen.
    EXPECT_EQ(Info(), "Link to /html/missing.htm");
}

TEST_F(HelpViewerTest, ResizeLaysOutAgainAndKeepsTheMarkedLinkInView) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    viewer.Execute(HelpCommand::End);
    viewer.Execute(HelpCommand::NextLink);
    const int marked = viewer.Selected();
    viewer.Resize(20, 3);
    EXPECT_EQ(viewer.Selected(), marked);
    // The line is asked for after the resize, since a new layout may place the link on another
    // line.
    const int line = viewer.Page().FirstLineOf(marked);
    EXPECT_GE(line, viewer.Top());
    EXPECT_LT(line, viewer.Top() + 3);
}

TEST_F(HelpViewerTest, OnlyANewWidthLaysThePageOutAgain) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    viewer.Execute(HelpCommand::PageDown);
    // The version stands for one layout of the page, so comparing it tells whether the lines were
    // made anew.
    const unsigned version = viewer.PageVersion();
    viewer.Resize(40, 6); // only the height: the lines stay, the top stays on the page
    EXPECT_EQ(viewer.PageVersion(), version);
    EXPECT_EQ(viewer.Top(), 10);
    viewer.Execute(HelpCommand::LineDown);
    EXPECT_EQ(viewer.PageVersion(), version) << "scrolling keeps the page";
    // Makes sure that the 100 rows asked for next really are more than the page has.
    ASSERT_LT(viewer.Page().lines.size(), 100u);
    viewer.Resize(40, 100); // taller than the page: no more room to scroll
    EXPECT_EQ(viewer.Top(), 0);
    EXPECT_EQ(viewer.PageVersion(), version);
    viewer.Resize(30, 100);
    EXPECT_NE(viewer.PageVersion(), version);
}

TEST(HelpViewerFirstSize, APageOpenedBeforeItsWindowIsLaidOutAtTheWindowsSize) {
    // With a width of 0 the viewer reads the topic, and so knows its title, but puts off the
    // layout and the scroll to the fragment until Resize gives it a width.
    HelpViewer viewer(Pages(), 0, 1);
    ASSERT_TRUE(viewer.Open("/html/a.htm#end"));
    EXPECT_EQ(viewer.Title(), U"Page A");
    EXPECT_TRUE(viewer.Page().lines.empty()) << "nothing is laid out before the size is known";
    viewer.Resize(40, 10);
    // A viewer that had its size from the start shows what the late one must end up with.
    HelpViewer atOnce(Pages(), 40, 10);
    ASSERT_TRUE(atOnce.Open("/html/a.htm#end"));
    EXPECT_EQ(viewer.Page().Text(), atOnce.Page().Text());
    EXPECT_EQ(viewer.Top(), atOnce.Top()) << "the fragment is scrolled to once laid out";
    EXPECT_GT(viewer.Top(), 0);
    viewer.Resize(40, 10);
    EXPECT_EQ(viewer.Top(), atOnce.Top());
}

TEST_F(HelpViewerTest, MarkLinkAtFindsTheLinkUnderAPlace) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    // The row comes first, then the column: row 1 is the second link's line.
    ASSERT_TRUE(viewer.MarkLinkAt(1, 3)); // "to the end"
    EXPECT_EQ(Info(), "Link to #end");
    // "to b" covers columns 0 to 3, so column 10 hits no link, and the earlier mark stays.
    EXPECT_FALSE(viewer.MarkLinkAt(0, 10)); // past "to b"
    EXPECT_EQ(viewer.Selected(), 1);
    viewer.Execute(HelpCommand::LineDown);
    ASSERT_TRUE(viewer.MarkLinkAt(0, 0)); // rows count from the top shown
    EXPECT_EQ(viewer.Selected(), 1);
}

TEST_F(HelpViewerTest, OpeningAnotherTopicForgetsTheWayBack) {
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    viewer.Execute(HelpCommand::NextLink);
    ASSERT_TRUE(viewer.Execute(HelpCommand::Follow));
    // An Open from outside starts anew, even for the very page that Back would have returned to.
    ASSERT_TRUE(viewer.Open("/html/a.htm"));
    EXPECT_FALSE(viewer.Execute(HelpCommand::Back));
}

} // namespace
