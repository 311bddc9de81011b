// The list items' text arena: each text comes back whole and terminated at its offset, while
// the block grows under later texts, and a text copied from the block itself stays whole.
#include "controls/text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ui::TextArena;

namespace {

std::wstring At(const TextArena& arena, std::uint32_t offset) {
    return std::wstring(arena.At(offset)); // up to the terminator
}

TEST(TextArena, EveryTextStaysWholeWhileTheBlockGrows) {
    TextArena arena;
    std::vector<std::wstring> texts;
    std::vector<std::uint32_t> offsets;
    for (int i = 0; i < 5000; ++i) {
        texts.push_back(std::wstring(static_cast<std::size_t>(i % 37), L'a' + i % 26) +
                        std::to_wstring(i));
        offsets.push_back(arena.Append(texts.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(At(arena, offsets[i]), texts[i]) << i;
    }
    EXPECT_EQ(At(arena, arena.Append(L"")), L"");
}

TEST(TextArena, ATextOfTheBlockItselfIsCopiedWholeAcrossGrowth) {
    TextArena arena;
    const std::uint32_t first = arena.Append(L"SNAPMODE");
    std::uint32_t last = first;
    for (int i = 0; i < 2000; ++i) {
        last = arena.Append(std::wstring_view(arena.At(last), 8));
    }
    EXPECT_EQ(At(arena, last), L"SNAPMODE");
    EXPECT_EQ(At(arena, first), L"SNAPMODE");
}

TEST(TextArena, ClearingStartsOverAtTheFirstOffset) {
    TextArena arena;
    arena.Append(L"ANGBASE");
    arena.Append(L"ANGDIR");
    arena.Clear();
    EXPECT_EQ(arena.size(), 0u);
    const std::uint32_t offset = arena.Append(L"AREA");
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(At(arena, offset), L"AREA");
    EXPECT_EQ(arena.size(), 5u);
}

TEST(TextArena, RoomIsBoundedByTheOffsets) {
    const TextArena arena;
    EXPECT_TRUE(arena.HasRoom(1000));
    EXPECT_FALSE(arena.HasRoom(TextArena::kMaxSize));
}

} // namespace
