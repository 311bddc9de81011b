/*
 * Fills a transcript with lines and reads back the window it shows, covering its capacity,
 * scrolling and tab expansion.
 */
#include "transcript.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

using Lines = std::vector<std::wstring>;

Transcript Numbered(int count, std::size_t capacity = 100) {
    Transcript transcript(capacity);
    for (int i = 1; i <= count; ++i) {
        transcript.Add(std::to_wstring(i));
    }
    return transcript;
}

TEST(TranscriptTest, ShowsTheNewestLinesOldestFirst) {
    EXPECT_EQ(Numbered(5).Shown(3), (Lines{L"3", L"4", L"5"}));
    EXPECT_EQ(Numbered(2).Shown(3), (Lines{L"1", L"2"}));
    EXPECT_TRUE(Numbered(0).Shown(3).empty());
}

TEST(TranscriptTest, KeepsOnlyTheNewestLines) {
    const Transcript transcript = Numbered(10, 4);
    EXPECT_EQ(transcript.size(), 4u);
    EXPECT_EQ(transcript.Shown(10), (Lines{L"7", L"8", L"9", L"10"}));
}

// Positive amounts go back to older lines. With ten lines and three shown, the offset stops at 7:
// 3 shows 5 to 7, 100 is held at 7, then -2 gives 5, which shows 3 to 5.
TEST(TranscriptTest, ScrollsWithinTheLinesAndANewLineShowsTheNewestAgain) {
    Transcript transcript = Numbered(10);
    transcript.Scroll(3, 3);
    EXPECT_EQ(transcript.Shown(3), (Lines{L"5", L"6", L"7"}));
    transcript.Scroll(100, 3);
    EXPECT_EQ(transcript.Shown(3), (Lines{L"1", L"2", L"3"}));
    transcript.Scroll(-2, 3);
    EXPECT_EQ(transcript.Shown(3), (Lines{L"3", L"4", L"5"}));
    transcript.Scroll(-100, 3);
    EXPECT_EQ(transcript.Shown(3), (Lines{L"8", L"9", L"10"}));
    transcript.Scroll(4, 3);
    transcript.Add(L"11");
    EXPECT_EQ(transcript.Shown(3), (Lines{L"9", L"10", L"11"}));
}

// Stops are 8 columns apart: one column gets 7 blanks, a wide character 6, and text ending on a
// stop a full 8.
TEST(TranscriptTest, TabsBecomeBlanksToTheNextStop) {
    Transcript transcript;
    transcript.Add(L"a\tb");
    transcript.Add(L"12345678\tx");
    transcript.Add(L"中\tz"); // a wide character takes two columns
    EXPECT_EQ(transcript.Shown(3), (Lines{L"a       b", L"12345678        x", L"中      z"}));
}

} // namespace
} // namespace zorn
