/*
 * Checks the conversions between page bytes, UTF-32, UTF-8 and UTF-16 units, and the reading of
 * character references. Decoding takes a page as UTF-8 only if all of it is valid, and otherwise
 * as Windows-1252. References are checked by a table of value and length.
 */
#include "html_entities.h"
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::hhctrl;

TEST(HelpPageBytes, ValidUtf8IsReadAsUtf8) {
    EXPECT_EQ(DecodePageBytes("caf\xC3\xA9 \xF0\x9F\x98\x80"), U"caf\u00E9 \U0001F600");
}

TEST(HelpPageBytes, ByteOrderMarkIsDropped) {
    EXPECT_EQ(DecodePageBytes("\xEF\xBB\xBFx"), U"x");
}

TEST(HelpPageBytes, AnythingElseIsWindows1252) {
    // A lone continuation byte, an overlong form, a cut-off sequence: the whole page falls
    // back, byte by byte.
    EXPECT_EQ(DecodePageBytes("\x80 caf\xE9"), U"\u20AC caf\u00E9");
    EXPECT_EQ(DecodePageBytes("\xC0\xAF"), U"\u00C0\u00AF");
    // The last two bytes begin a three-byte sequence that never ends, so each becomes a character
    // of its own.
    EXPECT_EQ(DecodePageBytes("a\xE2\x82"), U"a\u00E2\u201A");
    EXPECT_EQ(DecodePageBytes("\xED\xA0\x80"), U"\u00ED\u00A0\u20AC"); // an encoded surrogate
    // Windows-1252 has no character at 0x81; the byte keeps its value as a control character.
    EXPECT_EQ(Windows1252ToChar(0x81), U'\u0081');
}

TEST(HelpOutgoingText, Utf8AndUtf16Units) {
    EXPECT_EQ(ToUtf8(U"\u00E9\u20AC\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Beyond U+FFFF a character takes two units: 0x1F600 less 0x10000 is 0xF600, whose upper ten
    // bits give 0xD83D and lower ten 0xDE00.
    EXPECT_EQ(ToUtf16Units(U"a\U0001F600"), (std::wstring{L'a', wchar_t(0xD83D), wchar_t(0xDE00)}));
}

struct ReferenceCase {
    std::u32string_view text;
    char32_t value; // 0: no reference
    // Characters taken from the text, counting `&` and a closing semicolon if there is one: 5 for
    // `&#65;`, 4 for `&#65`.
    std::size_t length;
};

// Numbers may go without the semicolon, names may not. Zero, surrogates and numbers too large
// become U+FFFD, and 150 is read as Windows-1252.
const ReferenceCase kReferences[] = {
    {U"&amp;", '&', 5},
    {U"&eacute;x", 0xE9, 8},
    {U"&#65;", 'A', 5},
    {U"&#65", 'A', 4},
    {U"&#x41;", 'A', 6},
    {U"&#X41", 'A', 5},
    {U"&#0;", 0xFFFD, 4},
    {U"&#xD800;", 0xFFFD, 8},
    {U"&#99999999999;", 0xFFFD, 14},
    {U"&#150;", 0x2013, 6},
    {U"&amp", 0, 0},
    {U"&nosuch;", 0, 0},
    {U"&#;", 0, 0},
    {U"&#x;", 0, 0},
    {U"& x", 0, 0},
    {U"&Eacute;", 0xC9, 8},
    {U"&averyveryverylong;", 0, 0},
};

TEST(HelpCharacterReferences, ReadByTheTable) {
    for (const auto& c : kReferences) {
        const auto reference = ReadCharacterReference(c.text);
        SCOPED_TRACE(ToUtf8(c.text));
        // Zero is free to mean no reference, since even `&#0;` reads as U+FFFD.
        if (c.value == 0) {
            EXPECT_FALSE(reference.has_value());
            continue;
        }
        ASSERT_TRUE(reference.has_value());
        EXPECT_EQ(reference->value, c.value);
        EXPECT_EQ(reference->length, c.length);
    }
}

} // namespace
