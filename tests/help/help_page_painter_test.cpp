/*
 * Draws a page held in memory through a viewer into a small buffer of cells, then reads characters
 * and attributes back from it. Open() makes the viewer, Execute() changes its top line or marked
 * link, and the buffer shows the change only after the next Paint(). The key map is checked on its
 * own, without a viewer.
 */
#include "help_key_map.h"
#include "help_page_painter.h"

#include "win/messages.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace platform::hhctrl;
using platform::ui::CellBuffer;

class OnePage : public TopicSource {
public:
    explicit OnePage(std::string html) : html_(std::move(html)) {}
    // Gives the same page whatever topic is asked for.
    std::optional<std::string> ReadTopic(std::string_view) const override { return html_; }

private:
    std::string html_;
};

constexpr int kWidth = 30;
constexpr int kHeight = 4;

class HelpPagePainter : public ::testing::Test {
protected:
    // Each call makes a new viewer, so the top line and the marked link start afresh. It has to
    // come before Paint(), which uses the viewer unchecked.
    void Open(std::string html) {
        // The text gets fewer columns than the window, because the page starts one column in and
        // the last column is the scroll bar's.
        viewer_ = std::make_unique<HelpViewer>(std::make_unique<OnePage>(std::move(html)),
                                               TextColumns(kWidth), kHeight);
        ASSERT_TRUE(viewer_->Open("/p.htm"));
    }
    void Paint() {
        platform::ui::Painter painter(screen_, RECT{0, 0, kWidth, kHeight}, POINT{0, 0});
        PaintPage(painter, *viewer_, kWidth, kHeight);
    }
    std::wstring Row(int y) const { return screen_.RowText(y); }

    std::unique_ptr<HelpViewer> viewer_;
    CellBuffer screen_{kWidth, kHeight};
};

TEST_F(HelpPagePainter, DrawsTheLinesFromTheTopShown) {
    Open("<h1>Title</h1><p>one</p><p>two</p>");
    Paint();
    EXPECT_EQ(Row(0).substr(0, 6), L" Title");
    EXPECT_EQ(Row(1).substr(0, 6), L" =====");
    EXPECT_TRUE(screen_.At(1, 0).attrs & platform::ui::kAttrBold);
    viewer_->Execute(HelpCommand::LineDown);
    viewer_->Execute(HelpCommand::LineDown);
    Paint();
    EXPECT_EQ(Row(1).substr(0, 4), L" one");
}

TEST_F(HelpPagePainter, TheMarkedLinkIsReversedAndTheOthersAreNot) {
    Open("<p><a href=a>first</a> <a href=b>second</a></p>");
    // The first step marks "first", the second moves the mark on to "second", which starts at
    // column 7: one column of margin, five letters and a blank.
    viewer_->Execute(HelpCommand::NextLink);
    viewer_->Execute(HelpCommand::NextLink);
    Paint();
    // " first second": the page starts one column in.
    EXPECT_TRUE(screen_.At(1, 0).attrs & platform::ui::kAttrUnderline);
    EXPECT_FALSE(screen_.At(1, 0).attrs & platform::ui::kAttrReverse);
    EXPECT_TRUE(screen_.At(7, 0).attrs & platform::ui::kAttrReverse);
    EXPECT_FALSE(screen_.At(6, 0).attrs & platform::ui::kAttrReverse); // the blank between
}

TEST_F(HelpPagePainter, AScrollBarShowsOnlyOnALongPage) {
    Open("<p>short</p>");
    Paint();
    EXPECT_EQ(screen_.At(kWidth - 1, 0).ch, U' ');
    // Eight lines in four rows leave something to scroll. The reversed cells are the thumb, at the
    // top of the bar now and at its bottom after End.
    Open("<pre>1\n2\n3\n4\n5\n6\n7\n8</pre>");
    Paint();
    EXPECT_EQ(screen_.At(kWidth - 1, kHeight - 1).ch, U'\u2591'); // the track, below the thumb
    EXPECT_TRUE(screen_.At(kWidth - 1, 0).attrs & platform::ui::kAttrReverse);
    viewer_->Execute(HelpCommand::End);
    Paint();
    EXPECT_TRUE(screen_.At(kWidth - 1, kHeight - 1).attrs & platform::ui::kAttrReverse);
    EXPECT_EQ(screen_.At(kWidth - 1, 0).ch, U'\u2591');
}

TEST(HelpKeyMap, KeysGiveTheirCommands) {
    // The flag turns Space and Tab round. The last two entries are keys without a command, which
    // must give None.
    const std::map<std::pair<UINT, bool>, HelpCommand> keys = {
        {{VK_UP, false}, HelpCommand::LineUp},      {{VK_DOWN, false}, HelpCommand::LineDown},
        {{VK_PRIOR, false}, HelpCommand::PageUp},   {{VK_NEXT, false}, HelpCommand::PageDown},
        {{VK_SPACE, false}, HelpCommand::PageDown}, {{VK_SPACE, true}, HelpCommand::PageUp},
        {{VK_HOME, false}, HelpCommand::Top},       {{VK_END, false}, HelpCommand::End},
        {{VK_TAB, false}, HelpCommand::NextLink},   {{VK_TAB, true}, HelpCommand::PreviousLink},
        {{VK_RETURN, false}, HelpCommand::Follow},  {{VK_BACK, false}, HelpCommand::Back},
        {{VK_ESCAPE, false}, HelpCommand::Close},   {{VK_F1, false}, HelpCommand::None},
        {{'A', false}, HelpCommand::None},
    };
    for (const auto& [key, command] : keys) {
        EXPECT_EQ(CommandForKey(key.first, key.second), command) << key.first << " " << key.second;
    }
}

} // namespace
