/*
 * Checks the character conversion of the locales that platform::NamedLocale makes for a code page,
 * in both directions. Two parameterized suites feed a table row through the facet's out or in and
 * compare the result code, the count of units taken and the output. Rows that stop early show that
 * what came before the stop is still delivered. The last two tests ask the facet for its width
 * properties and try names that must be refused.
 */
#include "platform/named_locale.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>
#include <string>

namespace {

using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;

struct OutCase {
    const char* locale;
    std::wstring wide;
    std::codecvt_base::result result;
    std::size_t taken;
    std::string bytes;
};

class CodePageOut : public testing::TestWithParam<OutCase> {};

TEST_P(CodePageOut, TakesExactMappingsOnly) {
    const OutCase& c = GetParam();
    // The locale stays in a named variable because use_facet returns a reference that is valid
    // only while some locale still holds the facet.
    const std::locale locale = platform::NamedLocale(c.locale, std::locale::ctype);
    const Codecvt& codecvt = std::use_facet<Codecvt>(locale);
    std::mbstate_t state{};
    // The longest expected output is 5 bytes, so a partial result comes from the input and not
    // from a full buffer.
    char out[16];
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    const auto result = codecvt.out(state, c.wide.data(), c.wide.data() + c.wide.size(), fromNext,
                                    out, out + sizeof(out), toNext);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(static_cast<std::size_t>(fromNext - c.wide.data()), c.taken);
    EXPECT_EQ(std::string(out, toNext), c.bytes);
}

// U+FF21 resembles 'A' but has no exact mapping in 1252, so that row stops with 2 of its 4
// characters taken. Under 65001 the wide text is UTF-16: 0xD83D, 0xDE00 become the four bytes of
// U+1F600, a high half at the end is partial because its mate may follow, and a low half on its
// own is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageOut,
    testing::Values(OutCase{".1252", L"A\u00E9\n", std::codecvt_base::ok, 3, "A\xE9\n"},
                    OutCase{".1252", L"ab\uFF21c", std::codecvt_base::error, 2, "ab"},
                    OutCase{".1252", L"a\u4E2D", std::codecvt_base::error, 1, "a"},
                    OutCase{".932", L"\u3042A", std::codecvt_base::ok, 2,
                            "\x82\xA0"
                            "A"},
                    OutCase{".932", std::wstring{0xD83D}, std::codecvt_base::error, 0, ""},
                    OutCase{".65001", std::wstring{L'x', 0xD83D, 0xDE00}, std::codecvt_base::ok, 3,
                            "x\xF0\x9F\x98\x80"},
                    OutCase{".65001", std::wstring{L'x', 0xD83D}, std::codecvt_base::partial, 1,
                            "x"},
                    OutCase{".65001", std::wstring{0xDE00}, std::codecvt_base::error, 0, ""}));

struct InCase {
    const char* locale;
    std::string bytes;
    std::codecvt_base::result result;
    std::size_t taken;
    std::wstring wide;
};

class CodePageIn : public testing::TestWithParam<InCase> {};

TEST_P(CodePageIn, DecodesDefinedBytesOnly) {
    const InCase& c = GetParam();
    const std::locale locale = platform::NamedLocale(c.locale, std::locale::ctype);
    const Codecvt& codecvt = std::use_facet<Codecvt>(locale);
    std::mbstate_t state{};
    wchar_t out[8];
    const char* fromNext = nullptr;
    wchar_t* toNext = nullptr;
    const auto result = codecvt.in(state, c.bytes.data(), c.bytes.data() + c.bytes.size(), fromNext,
                                   out, out + 8, toNext);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(static_cast<std::size_t>(fromNext - c.bytes.data()), c.taken);
    EXPECT_EQ(std::wstring(out, toNext), c.wide);
    // length starts from a fresh state like in did, and must stop at the same byte: for "a\xFF"
    // both give 1.
    state = {};
    EXPECT_EQ(static_cast<std::size_t>(
                  codecvt.length(state, c.bytes.data(), c.bytes.data() + c.bytes.size(), 8)),
              c.result == std::codecvt_base::ok ? c.bytes.size() : c.taken);
}

// A cut sequence differs from a wrong one: 'A', 0x82 is partial since a second byte may still
// come, while 0x82, 0x20 is an error. In both rows 0x82 stays untaken, so a caller can offer it
// again with more bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageIn,
    testing::Values(InCase{".1252", "A\xE9", std::codecvt_base::ok, 2, L"A\u00E9"},
                    InCase{".932", "A\x82\xA0", std::codecvt_base::ok, 3, L"A\u3042"},
                    InCase{".932", "A\x82", std::codecvt_base::partial, 1, L"A"},
                    InCase{".932", "\x82\x20", std::codecvt_base::error, 0, L""},
                    InCase{".65001", "\xF0\x9F\x98\x80", std::codecvt_base::ok, 4,
                           std::wstring{0xD83D, 0xDE00}},
                    InCase{".65001", "a\xE4\xB8", std::codecvt_base::partial, 1, L"a"},
                    InCase{".65001", "a\xFF", std::codecvt_base::error, 1, L"a"}));

TEST(NamedLocale, DescribesTheCodePage) {
    const std::locale westernLocale = platform::NamedLocale(".1252", std::locale::ctype);
    const Codecvt& western = std::use_facet<Codecvt>(westernLocale);
    // An encoding of 1 means one byte for each character; 0, as for 932 below, means that the
    // width varies.
    EXPECT_EQ(western.encoding(), 1);
    EXPECT_EQ(western.max_length(), 1);
    EXPECT_FALSE(western.always_noconv());
    const std::locale japaneseLocale = platform::NamedLocale(".932", std::locale::ctype);
    const Codecvt& japanese = std::use_facet<Codecvt>(japaneseLocale);
    EXPECT_EQ(japanese.encoding(), 0);
    EXPECT_EQ(japanese.max_length(), 2);
}

TEST(NamedLocale, RefusesNamesOfNoLocale) {
    for (const char* name : {".1234", ".", ".12a", ".0", "no such locale", ".99999999"}) {
        try {
            platform::NamedLocale(name, std::locale::ctype);
            // Reached only when the name was accepted, since a refusal jumps to the handler.
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "bad locale name") << name;
        }
    }
    EXPECT_NO_THROW(platform::NamedLocale("C", std::locale::ctype));
}

} // namespace
