#include "zorn/escape_sequences.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeSequences, NamedEscapesGoBothWays) {
    // The two strings run in parallel: the letter at an index names the character at the same
    // index, so both need the same length and order.
    const std::wstring letters = L"\\\"nrt";
    const std::wstring characters = L"\\\"\n\r\t";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(zorn::NamedEscape(letters[i]), characters[i]) << i;
        EXPECT_EQ(zorn::EscapeLetter(characters[i]), letters[i]) << i;
    }
    for (const wchar_t other : {L'u', L'a', L'0', L'\'', L'\0', L'N'}) {
        EXPECT_EQ(zorn::NamedEscape(other), std::nullopt) << static_cast<int>(other);
    }
    for (const wchar_t other : {L'n', L'a', L'=', L'\0', L'\v', L'\u00e9'}) {
        EXPECT_EQ(zorn::EscapeLetter(other), std::nullopt) << static_cast<int>(other);
    }
}

TEST(EscapeSequences, UnitEscapesWriteTheLow16BitsInUpperCase) {
    std::wstring wide;
    zorn::AppendUnitEscape(wide, 0xabcd);
    // Only the low 16 bits are kept: 0x1F600 & 0xFFFF is 0xF600. A character beyond U+FFFF
    // therefore has to be split into surrogates before the call.
    zorn::AppendUnitEscape(wide, 0x1F600);
    EXPECT_EQ(wide, L"\\uABCD\\uF600");
    std::string narrow = "x";
    zorn::AppendUnitEscape(narrow, 0x0009);
    EXPECT_EQ(narrow, "x\\u0009");
}

struct UnitCase {
    const char* digits;
    std::optional<wchar_t> unit;
};

class ReadUnitEscapeTest : public testing::TestWithParam<UnitCase> {};

TEST_P(ReadUnitEscapeTest, ReadsFourDigitsInNarrowAndWideText) {
    const std::string narrow = GetParam().digits;
    const std::wstring wide(narrow.begin(), narrow.end());
    EXPECT_EQ(zorn::ReadUnitEscape(narrow), GetParam().unit) << narrow;
    EXPECT_EQ(zorn::ReadUnitEscape(wide), GetParam().unit) << narrow;
}

// Text after the fourth digit is ignored, so "00E9rest" still gives 0x00E9. The sign and the
// leading blank are refused although common number parsers accept them.
INSTANTIATE_TEST_SUITE_P(Digits, ReadUnitEscapeTest,
                         testing::Values(UnitCase{"00e9", L'\u00e9'},
                                         UnitCase{"00E9rest", L'\u00e9'},
                                         UnitCase{"D83D", wchar_t{0xD83D}}, UnitCase{"0000", L'\0'},
                                         UnitCase{"ffff", wchar_t{0xFFFF}}, UnitCase{"123", {}},
                                         UnitCase{"", {}}, UnitCase{"12G4", {}},
                                         UnitCase{"-123", {}}, UnitCase{" 123", {}}));

} // namespace
