/*
 * Checks that variables survive being written as text and read back, one storage at a time. The
 * usual path is Set or SetByHost on one set of variables, ToText for a storage, then FromText on a
 * second, fresh set, whose values or texts are compared with the first. Further tests feed
 * FromText malformed input and require a refusal that changes nothing, and reset one storage while
 * watching the others. Written text must stay on one line of printable ASCII without an equals
 * sign, whatever the value holds.
 */
#include "buffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

using namespace sysvars_test;

namespace {

using Texts = std::vector<std::pair<std::wstring, std::wstring>>;

// Sets each text of `texts` in a fresh set of variables and writes them out again.
Texts RoundTrip(const Texts& texts, zorn::Storage storage) {
    // Starting from defaults means that a changed value can only reach the result through
    // FromText.
    zorn::SysVars other;
    for (const auto& [name, text] : texts) {
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(other.FromText(name, text)) << name << " " << text;
    }
    return other.ToText(storage);
}

bool IsOneLineOfPlainAscii(const std::wstring& text) {
    // Accepts blank (0x20) through tilde (0x7E), which rules out line breaks, tabs, DEL and
    // everything beyond ASCII. Empty text passes, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x20 && c < 0x7F; });
}

const zorn::Storage kStorages[] = {zorn::Storage::Drawing, zorn::Storage::Viewport,
                                   zorn::Storage::NotSaved, zorn::Storage::Registry};

TEST(SysVarsPersistence, EveryStorageRoundTripsWithChangedValues) {
    zorn::SysVars vars;
    ASSERT_EQ(vars.Set(L"LUNITS", Short(4)), IX_RTNORM);
    // Neither 0.1 nor 1/3 has an exact binary form, so the text needs enough digits to lead back
    // to the same double.
    ASSERT_EQ(vars.Set(L"SNAPUNIT", Point2(0.1, 1.0 / 3)), IX_RTNORM);
    ASSERT_EQ(vars.Set(L"CMDECHO", Short(0)), IX_RTNORM);
    ASSERT_EQ(vars.Set(L"TREEMAX", Long(2147483647)), IX_RTNORM);
    ASSERT_EQ(vars.Set(L"ANGBASE", Angle(-1e-300)), IX_RTNORM);
    // The value combines a backslash, an equals sign, quotes and a line break. The last two checks
    // in the loop below fail if the line break or the equals sign is written as it is.
    ASSERT_TRUE(vars.SetByHost(L"DWGPREFIX", Text(L"C:\\plans\\=\"x\"\n")));
    for (const zorn::Storage storage : kStorages) {
        const Texts texts = vars.ToText(storage);
        // Without this check an empty list would pass all the comparisons that follow.
        EXPECT_FALSE(texts.empty());
        // Compares the second writing with the first, names and order included, so a value that
        // shifts slightly on reading shows up as different text.
        EXPECT_EQ(RoundTrip(texts, storage), texts);
        for (const auto& [name, text] : texts) {
            EXPECT_EQ(vars.StorageOf(name.c_str()), storage) << name;
            EXPECT_TRUE(IsOneLineOfPlainAscii(text)) << name;
            EXPECT_EQ(text.find(L'='), std::wstring::npos) << name;
        }
    }
}

TEST(SysVarsPersistence, ExactTextOfOneVariableIsItsToTextEntry) {
    zorn::SysVars vars;
    ASSERT_EQ(vars.Set(L"CLAYER", Text(L"a=b\n")), IX_RTNORM);
    for (const zorn::Storage storage : kStorages) {
        for (const auto& [name, text] : vars.ToText(storage)) {
            EXPECT_EQ(vars.ExactText(name.c_str()), text) << name;
        }
    }
    EXPECT_EQ(vars.ExactText(L"clayer"), L"\"a\\u003Db\\n\"");
    // A computed variable and an unknown name both give empty text, so the result alone does not
    // tell them apart.
    EXPECT_EQ(vars.ExactText(L"DATE"), L"");
    EXPECT_EQ(vars.ExactText(L"NOSUCHVAR"), L"");
}

TEST(SysVarsPersistence, ComputedValuesAreNotWritten) {
    zorn::SysVars vars;
    std::map<std::wstring, std::wstring> notSaved;
    for (const auto& entry : vars.ToText(zorn::Storage::NotSaved)) {
        notSaved.insert(entry);
    }
    EXPECT_EQ(notSaved.count(L"DATE"), 0u);
    EXPECT_EQ(notSaved.count(L"CDATE"), 0u);
    // at() throws when the name is missing, so a variable that is dropped from the list fails the
    // test as surely as a wrong value.
    EXPECT_EQ(notSaved.at(L"DWGNAME"), L"\"Drawing1.dwg\"");
    EXPECT_EQ(notSaved.at(L"ERRNO"), L"0");
}

class HostileTextTest : public testing::TestWithParam<std::wstring> {};

TEST_P(HostileTextTest, RoundTripsExactly) {
    zorn::SysVars vars;
    const std::wstring& text = GetParam();
    // The value is passed as a null-terminated string, so a parameter with an embedded null would
    // be cut short and the final comparison would fail.
    ASSERT_EQ(vars.Set(L"PROJECTNAME", Text(text.c_str())), IX_RTNORM);
    const Texts texts = vars.ToText(zorn::Storage::Drawing);
    const auto entry = std::find_if(texts.begin(), texts.end(),
                                    [](const auto& e) { return e.first == L"PROJECTNAME"; });
    // Must come before the entry is dereferenced; the fatal form ends the test if the variable was
    // not written.
    ASSERT_NE(entry, texts.end());
    EXPECT_TRUE(IsOneLineOfPlainAscii(entry->second)) << entry->second;
    zorn::SysVars other;
    ASSERT_TRUE(other.FromText(L"projectname", entry->second)) << entry->second;
    EXPECT_EQ(GetText(other, L"PROJECTNAME"), text);
}

// Each text imitates some part of the format: quotes, separators, comment marks, line ends or
// escapes. The one beginning with a backslash and u0041 must come back as those literal characters
// and not as "A", which works only if the backslash itself is escaped. The numeric cases add a
// surrogate pair, control characters and 0xFFFF, and the last one a length of 5000.
INSTANTIATE_TEST_SUITE_P(Texts, HostileTextTest,
                         testing::Values(L"", L"plain", L"a=b", L"==", L"line1\nline2\r\nline3",
                                         L"\"quoted\"", L"\"", L"back\\slash\\",
                                         L"\\u0041 is no escape here", L"tab\there",
                                         L"  blanks around  ", L"; not a comment", L"# nor this",
                                         L"\u00e9\u00fc\u20ac", std::wstring{0xD83D, 0xDE00},
                                         std::wstring{0x01, 0x1F, 0x7F, 0xFFFF},
                                         std::wstring(5000, L'x')));

TEST(SysVarsPersistence, RealsRoundTripBitForBit) {
    // The values sit at the edges of double: 5e-324 is the smallest subnormal, and max and lowest
    // would overflow if rounding to fewer digits moved them outwards.
    const double values[] = {0.1,
                             1.0 / 3,
                             -0.0,
                             5e-324,
                             1e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             3.141592653589793,
                             123456789.125};
    for (const double value : values) {
        zorn::SysVars vars;
        ASSERT_EQ(vars.Set(L"USERR1", Real(value)), IX_RTNORM);
        // The negated second coordinate sends both signs through the point format: for -0.0 the
        // pair is -0.0 and 0.0.
        ASSERT_EQ(vars.Set(L"LIMMAX", Point2(value, -value)), IX_RTNORM);
        zorn::SysVars other;
        for (const auto& [name, text] : vars.ToText(zorn::Storage::Drawing)) {
            ASSERT_TRUE(other.FromText(name, text)) << name << " " << text;
        }
        ResultBuffer point;
        other.Get(L"LIMMAX", &point);
        // Bits are compared because -0.0 == 0.0 is true, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(GetReal(other, L"USERR1")),
                  std::bit_cast<std::uint64_t>(value));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(point.point[1]),
                  std::bit_cast<std::uint64_t>(-value));
    }
}

struct RefusedText {
    const wchar_t* name;
    const wchar_t* text;
};

class RefusedTextTest : public testing::TestWithParam<RefusedText> {};

TEST_P(RefusedTextTest, LeavesTheValue) {
    StillVars vars;
    // The description is taken before and after, so a reader that stores part of a value before it
    // finds the mistake is caught too.
    const std::wstring before = vars.Describe(GetParam().name);
    EXPECT_FALSE(vars.FromText(GetParam().name, GetParam().text));
    EXPECT_EQ(vars.Describe(GetParam().name), before);
}

// Numbers fail for range, fraction, trailing text or overflow: 99999999999 does not fit 32 bits,
// 40000 exceeds the 16-bit maximum of 32767, and 1e999 exceeds double. Hexadecimal, nan, inf and a
// non-ASCII digit are no numbers here. Points need exactly their own count of coordinates, two for
// SNAPUNIT and three for UCSORG. Quoted text fails on missing or stray quotes, unknown or short
// escapes and an encoded null; in the case ending with a backslash and a quote, that quote is
// escaped, so the text is never closed.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    testing::Values(RefusedText{L"LUNITS", L"9"}, RefusedText{L"LUNITS", L"2.5"},
                    RefusedText{L"LUNITS", L""}, RefusedText{L"LUNITS", L"two"},
                    RefusedText{L"LUNITS", L"2 2"}, RefusedText{L"LUNITS", L"99999999999"},
                    RefusedText{L"OSMODE", L"40000"}, RefusedText{L"TEXTSIZE", L"nan"},
                    RefusedText{L"TEXTSIZE", L"inf"}, RefusedText{L"TEXTSIZE", L"1e999"},
                    RefusedText{L"TEXTSIZE", L"0"}, RefusedText{L"TEXTSIZE", L"0x10"},
                    RefusedText{L"TEXTSIZE", L"\u0661"}, RefusedText{L"SNAPUNIT", L"1,2,3"},
                    RefusedText{L"SNAPUNIT", L"1"}, RefusedText{L"SNAPUNIT", L"1,,2"},
                    RefusedText{L"SNAPUNIT", L"1,2,"}, RefusedText{L"UCSORG", L"1,2"},
                    RefusedText{L"CLAYER", L"Walls"}, RefusedText{L"CLAYER", L"\"Walls"},
                    RefusedText{L"CLAYER", L"\""}, RefusedText{L"CLAYER", L"\"\""},
                    RefusedText{L"CLAYER", L"\"a\\q\""}, RefusedText{L"CLAYER", L"\"a\\\""},
                    RefusedText{L"CLAYER", L"\"\\u00\""}, RefusedText{L"CLAYER", L"\"\\u00G1\""},
                    RefusedText{L"CLAYER", L"\"\\u0000\""}, RefusedText{L"CLAYER", L"\"a\"b\""},
                    RefusedText{L"CLAYER", L"\"a\"\"b\""}, RefusedText{L"DIMDSEP", L"\"ab\""},
                    RefusedText{L"DATE", L"2451545"}, RefusedText{L"NOSUCHVAR", L"1"}));

TEST(SysVarsPersistence, ReadsForgivingButExactForms) {
    zorn::SysVars vars;
    // Blanks around a number or after a comma are accepted, as are exponents and hexadecimal
    // digits of either case. The value is then described in its normal form, so "1e3, 2.5" reads
    // back as "1000,2.5".
    EXPECT_TRUE(vars.FromText(L"LUPREC", L" 6 "));
    EXPECT_EQ(vars.Describe(L"LUPREC"), L"6");
    EXPECT_TRUE(vars.FromText(L"LIMMAX", L"1e3, 2.5"));
    EXPECT_EQ(vars.Describe(L"LIMMAX"), L"1000,2.5");
    EXPECT_TRUE(vars.FromText(L"CLAYER", L"\"\\u00e9t\\u00C9\""));
    EXPECT_EQ(GetText(vars, L"CLAYER"), L"\u00e9t\u00c9");
    // A read-only drawing value comes back from its drawing.
    EXPECT_TRUE(vars.FromText(L"TDCREATE", L"2460000.5"));
    EXPECT_EQ(GetReal(vars, L"TDCREATE"), 2460000.5);
}

TEST(SysVarsPersistence, ResetTouchesOneStorageOnly) {
    zorn::SysVars vars;
    ASSERT_EQ(vars.Set(L"LUNITS", Short(4)), IX_RTNORM);
    ASSERT_EQ(vars.Set(L"SNAPMODE", Short(1)), IX_RTNORM);
    ASSERT_EQ(vars.Set(L"FILEDIA", Short(0)), IX_RTNORM);
    ASSERT_TRUE(vars.SetByHost(L"EXTMIN", Point(1, 2, 3)));
    // LUNITS and EXTMIN go back to their defaults here, including the value that only the host had
    // set. SNAPMODE waits for the Viewport reset, and FILEDIA has to outlast both.
    vars.ResetToDefaults(zorn::Storage::Drawing);
    EXPECT_EQ(vars.Describe(L"LUNITS"), L"2");
    EXPECT_EQ(vars.Describe(L"EXTMIN"), L"1e+20,1e+20,1e+20");
    EXPECT_EQ(vars.Describe(L"SNAPMODE"), L"1");
    EXPECT_EQ(vars.Describe(L"FILEDIA"), L"0");
    vars.ResetToDefaults(zorn::Storage::Viewport);
    EXPECT_EQ(vars.Describe(L"SNAPMODE"), L"0");
    EXPECT_EQ(vars.Describe(L"FILEDIA"), L"0");
}

} // namespace
