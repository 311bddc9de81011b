/*
 * Checks the text escaping and the sectioned key=value format through round trips and hand-written
 * bytes. A KeyedText is filled section by section, WriteKeyedText puts it under a header line, and
 * ReadKeyedText parses such bytes back. Reading gives no text at all when the header differs, but
 * otherwise skips lines it cannot use and reports their count and the first one's number.
 */
#include "keyed_text.h"
#include "text_escape.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

using zorn::EscapeText;
using zorn::UnescapeText;

TEST(TextEscape, EveryTextComesBack) {
    // The text with a NUL is built from an explicit length, because a plain literal would end
    // there. Lone surrogate halves are not valid UTF-16, yet must come back unchanged too.
    const std::wstring texts[] = {
        L"",
        L"plain",
        L"a=b[c]#d",
        L"back\\slash \"quoted\"",
        L"line\nbreak\r\ttab",
        std::wstring(1, L'\0') + L"nul",
        L"caf\u00e9 \u65e5\u672c",
        {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)},       // a pair
        {static_cast<wchar_t>(0xDC00), L'x', static_cast<wchar_t>(0xD800)}, // lone halves
        L"\x7f\x1b",
    };
    for (const auto& text : texts) {
        // UnescapeText is not told which mode wrote the text, so it must decode both.
        for (const bool structural : {false, true}) {
            const std::string escaped = EscapeText(text, structural);
            for (const char c : escaped) {
                ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << escaped;
            }
            EXPECT_EQ(UnescapeText(escaped), text) << escaped;
        }
    }
}

TEST(TextEscape, StructuralCharactersAreEscapedOnlyWhenAsked) {
    EXPECT_EQ(EscapeText(L"a=[#]", false), "a=[#]");
    EXPECT_EQ(EscapeText(L"a=[#]", true), "a\\u003D\\u005B\\u0023\\u005D");
}

// Only a wchar_t wider than a UTF-16 unit (Linux's) can hold such an element.
#if WCHAR_MAX > 0xFFFF
TEST(TextEscape, AnElementBeyondSixteenBitsIsWrittenAsItsPair) {
    // 0x1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00. The one element therefore comes back as two.
    EXPECT_EQ(UnescapeText(EscapeText(std::wstring(1, static_cast<wchar_t>(0x1F600)), false)),
              (std::wstring{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}));
}
#endif

TEST(TextEscape, BrokenEscapesAreRefused) {
    // In order: a backslash at the end, an unknown escape, too few digits, a digit that is not
    // hex, raw bytes beyond ASCII and a raw tab.
    for (const char* text : {"\\", "a\\q", "\\u12", "\\u12G4", "\xc3\xa9", "tab\there"}) {
        EXPECT_FALSE(UnescapeText(text)) << text;
    }
}

constexpr std::string_view kHeader = "ZORN TEST 1";

TEST(KeyedText, WrittenTextReadsBack) {
    zorn::KeyedText text;
    text.Section(L"Variables").Add(L"LUNITS", L"2");
    text.Section(L"Variables").Add(L"PROJECTNAME", L"\"a=b\nc\"");
    text.Section(L"Dialog [odd]=name").Add(L"#key", L"value with ] and [");
    text.Section(L"Empty");
    // The extra section has the name of an existing one and no entries, so it adds nothing and the
    // count stays at three.
    const auto read =
        zorn::ReadKeyedText(zorn::WriteKeyedText(text, kHeader, {L"Empty", {}}), kHeader);
    ASSERT_TRUE(read.text);
    EXPECT_EQ(read.badLines, 0);
    ASSERT_EQ(read.text->Sections().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& expected = text.Sections()[i];
        const auto& actual = read.text->Sections()[i];
        EXPECT_EQ(actual.name, expected.name);
        ASSERT_EQ(actual.entries.size(), expected.entries.size());
        for (std::size_t j = 0; j < expected.entries.size(); ++j) {
            EXPECT_EQ(actual.entries[j].key, expected.entries[j].key);
            EXPECT_EQ(actual.entries[j].value, expected.entries[j].value);
        }
    }
}

TEST(KeyedText, AnotherHeaderIsNoFileOfThisKind) {
    // The first line must match the header byte for byte: another case, a trailing space, a blank
    // line before it or a byte order mark is refused. Only the line ending may vary, or be absent.
    for (const char* bytes : {"", "ZORN TEST 2\n", "zorn test 1\n", "ZORN TEST 1 \n",
                              "\nZORN TEST 1\n", "\xef\xbb\xbfZORN TEST 1\n"}) {
        EXPECT_FALSE(zorn::ReadKeyedText(bytes, kHeader).text) << bytes;
    }
    EXPECT_TRUE(zorn::ReadKeyedText("ZORN TEST 1", kHeader).text);
    EXPECT_TRUE(zorn::ReadKeyedText("ZORN TEST 1\r\n", kHeader).text);
}

TEST(KeyedText, UnreadableLinesAreSkippedAndCounted) {
    static constexpr char kBytes[] = "ZORN TEST 1\n"
                                     "before=section\n" // 2: no section yet
                                     "[S]\r\n"
                                     "# a comment\n"
                                     "\n"
                                     "good=1\n"
                                     "=no key\n" // 7
                                     "no equals\n"
                                     "[unclosed\n"
                                     "bad=\\q\n"
                                     "bin=\xff\n" // 11
                                     "nul=a\0b\n"
                                     "last=2";
    // The bytes contain a NUL, so the length comes from the array, less the literal's own
    // terminator.
    const auto read = zorn::ReadKeyedText(std::string_view(kBytes, sizeof kBytes - 1), kHeader);
    ASSERT_TRUE(read.text);
    EXPECT_EQ(read.badLines, 7);
    EXPECT_EQ(read.firstBadLine, 2);
    const auto* section = read.text->Find(L"S");
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->entries.size(), 2u);
    EXPECT_EQ(section->entries[0].key, L"good");
    EXPECT_EQ(section->entries[0].line, 6);
    EXPECT_EQ(section->entries[1].value, L"2");
}

TEST(KeyedText, MoreEntriesJoinTheirSectionOrComeLast) {
    zorn::KeyedText text;
    text.Section(L"A").Add(L"a", L"1");
    text.Section(L"B");
    const zorn::KeyedSection more{L"A", {{L"m", L"2", 0}}};
    // The extra entries are merged only into the output: the second call below writes A without
    // m=2, so `text` itself is unchanged.
    EXPECT_EQ(zorn::WriteKeyedText(text, kHeader, more), "ZORN TEST 1\n[A]\na=1\nm=2\n[B]\n");
    const zorn::KeyedSection last{L"C", {{L"m", L"2", 0}}};
    EXPECT_EQ(zorn::WriteKeyedText(text, kHeader, last), "ZORN TEST 1\n[A]\na=1\n[B]\n[C]\nm=2\n");
}

TEST(KeyedText, RepeatedSectionsJoin) {
    const auto read = zorn::ReadKeyedText("ZORN TEST 1\n[A]\nx=1\n[B]\ny=2\n[A]\nz=3\n", kHeader);
    ASSERT_TRUE(read.text);
    // The second [A] comes after [B] but adds z to the first A instead of opening a third section.
    ASSERT_EQ(read.text->Sections().size(), 2u);
    EXPECT_EQ(read.text->Find(L"A")->entries.size(), 2u);
}

} // namespace
