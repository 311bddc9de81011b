/*
 * Checks how ixutPrintf breaks formatted text into command-line lines and what length it returns,
 * using the lines an OutputCapture collects.
 */
#include "ixut.h"
#include "output_capture.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::wstring>;

TEST(Printf, SplitsAtLineFeeds) {
    // A line feed at either end adds no empty line, but a doubled one in the middle does. A lone
    // line feed prints one empty line and an empty text prints none.
    const struct {
        const wchar_t* text;
        Lines lines;
    } cases[] = {
        {L"one", {L"one"}},
        {L"\none", {L"one"}},
        {L"one\n", {L"one"}},
        {L"\none\n", {L"one"}},
        {L"one\ntwo", {L"one", L"two"}},
        {L"one\r\ntwo\r\n", {L"one", L"two"}},
        {L"one\n\ntwo", {L"one", L"", L"two"}},
        {L"\n", {L""}},
        {L"", {}},
    };
    for (const auto& c : cases) {
        OutputCapture output;
        ixutPrintf(L"%s", c.text);
        EXPECT_EQ(output.lines, c.lines) << c.text;
    }
}

TEST(Printf, FormatsWithThePlatformsRules) {
    OutputCapture output;
    // The result counts characters: "list has 3 items" has 16.
    EXPECT_EQ(ixutPrintf(L"%s has %d items", L"list", 3), 16);
    EXPECT_EQ(ixutPrintf(L"%s", 42), 3) << "a mismatch prints the placeholder";
    EXPECT_EQ(output.lines, (Lines{L"list has 3 items", L"<?>"}));
}

TEST(Printf, NullFormatPrintsNothing) {
    OutputCapture output;
    EXPECT_EQ(ixutPrintfArgs(nullptr, nullptr, 0), 0);
    EXPECT_TRUE(output.lines.empty());
}

} // namespace
