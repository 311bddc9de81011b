/*
 * Checks how colour combinations are turned into numbered terminal pairs. PairFor hands out a
 * number, calls the supplied function to define it the first time, and reuses it afterwards. The
 * fixture stands in for the terminal: it records the definitions and can refuse them. Pair 0 is
 * the terminal's default and doubles as the answer when no other pair can be had.
 */
#include "colour_pairs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace platform::terminal {
namespace {

using ui::Colour;

class ColourPairsTest : public ::testing::Test {
protected:
    ColourPairs Make(int pairCount, bool defaultColours) {
        // The function captures the fixture, so it reads `refuse` at the time of the call; a test
        // can change the flag after making the object.
        return ColourPairs(pairCount, defaultColours, [this](int pair, int fg, int bg) {
            defined.emplace_back(pair, fg, bg);
            return !refuse;
        });
    }

    std::vector<std::tuple<int, int, int>> defined;
    bool refuse = false;
};

TEST_F(ColourPairsTest, DefaultColoursNeedNoPair) {
    ColourPairs pairs = Make(64, true);
    EXPECT_EQ(pairs.PairFor(Colour::Default, Colour::Default), 0);
    EXPECT_TRUE(defined.empty());
}

TEST_F(ColourPairsTest, EachCombinationIsDefinedOnceAndReused) {
    ColourPairs pairs = Make(64, true);
    const int whiteOnBlue = pairs.PairFor(Colour::White, Colour::Blue);
    const int blackOnDefault = pairs.PairFor(Colour::Black, Colour::Default);
    EXPECT_NE(whiteOnBlue, 0);
    EXPECT_NE(blackOnDefault, 0);
    EXPECT_NE(whiteOnBlue, blackOnDefault);
    EXPECT_EQ(pairs.PairFor(Colour::White, Colour::Blue), whiteOnBlue);
    // -1 stands for the terminal's own default colour, which is passed on as it is when default
    // colours are supported.
    const std::vector<std::tuple<int, int, int>> expected = {{whiteOnBlue, 7, 4},
                                                             {blackOnDefault, 0, -1}};
    EXPECT_EQ(defined, expected);
}

TEST_F(ColourPairsTest, WithoutDefaultColoursDefaultIsWhiteOnBlack) {
    ColourPairs pairs = Make(64, false);
    EXPECT_EQ(pairs.PairFor(Colour::Default, Colour::Default), 0);
    pairs.PairFor(Colour::Red, Colour::Default);
    pairs.PairFor(Colour::Default, Colour::Cyan);
    // Default becomes 7 as foreground and 0 as background. Numbering starts at 1, because the
    // earlier Default on Default request used pair 0 and defined nothing.
    const std::vector<std::tuple<int, int, int>> expected = {{1, 1, 0}, {2, 7, 6}};
    EXPECT_EQ(defined, expected);
}

TEST_F(ColourPairsTest, ExhaustedOrRefusedPairsFallBackToTheDefault) {
    // Three pairs are numbers 0 to 2, which leaves two to define. The third combination gets 0,
    // yet the first one is still found afterwards.
    ColourPairs pairs = Make(3, true);
    EXPECT_EQ(pairs.PairFor(Colour::Red, Colour::Black), 1);
    EXPECT_EQ(pairs.PairFor(Colour::Green, Colour::Black), 2);
    EXPECT_EQ(pairs.PairFor(Colour::Blue, Colour::Black), 0);
    EXPECT_EQ(pairs.PairFor(Colour::Red, Colour::Black), 1);

    ColourPairs refused = Make(64, true);
    refuse = true;
    EXPECT_EQ(refused.PairFor(Colour::Red, Colour::Black), 0);
}

} // namespace
} // namespace platform::terminal
