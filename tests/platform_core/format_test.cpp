/*
 * Checks printf-style formatting through FormatWide, which gets a list of typed arguments, and
 * through sprintf_s and wsprintfW. In the main table a conversion whose argument is missing or of
 * the wrong kind yields kFormatMismatch in its place, while the text before it stays. Output
 * limits differ between Windows and elsewhere, hence the two branches in the last tests.
 */
#include "win/format.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The array has one element more than there are arguments because an array of size zero is not
// allowed. The span leaves that element out, so for "100%%" the formatter sees an empty list.
template <class... A> std::wstring Wide(const wchar_t* format, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
    return platform::FormatWide(format, std::span(list, sizeof...(A)));
}

} // namespace

TEST(Format, WideRules) {
    const std::wstring mismatch = platform::kFormatMismatch;
    struct Case {
        std::wstring got;
        std::wstring want;
    };
    // In a wide format %s takes wide text, and %hs and %S take narrow. %hd keeps 16 bits: 70000 -
    // 65536 = 4464. The star in %*d uses up an argument, here the width 4. Arguments left over are
    // ignored.
    const Case cases[] = {
        {Wide(L"%s", L"wide"), L"wide"},
        {Wide(L"%hs|%S", "narrow", "also"), L"narrow|also"},
        {Wide(L"%ls", L"long"), L"long"},
        {Wide(L"%d %ld %i", -1, 2L, 3), L"-1 2 3"},
        {Wide(L"%ld", 0x100000001LL), L"1"}, // 32 bits, "l" or not
        {Wide(L"%lld", 0x100000001LL), L"4294967297"},
        {Wide(L"%u %x %X %o", -1, 255, 255, 8), L"4294967295 ff FF 10"},
        {Wide(L"%hd", 70000), L"4464"},
        {Wide(L"%5d|%-5d|%05d", 42, 42, 42), L"   42|42   |00042"},
        {Wide(L"%.3f %e %g", 1.5, 2.0, 0.25), L"1.500 2.000000e+00 0.25"},
        {Wide(L"%c%c", L'A', 'b'), L"Ab"},
        {Wide(L"%.2s|%4s|%-4s|", L"abc", L"ab", L"ab"), L"ab|  ab|ab  |"},
        {Wide(L"%*d", 4, 7), L"   7"},
        {Wide(L"100%%"), L"100%"},
        {Wide(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
        // Arguments of the wrong kind, or missing, never reach the output as something else.
        {Wide(L"%s", 5), mismatch},
        {Wide(L"%d", L"text"), mismatch},
        {Wide(L"%f", 3), mismatch},
        {Wide(L"%s", "narrow"), mismatch},
        {Wide(L"%d and %s", 1), L"1 and " + mismatch},
        {Wide(L"%n", 1), mismatch},
        {Wide(L"trailing %"), L"trailing " + mismatch},
        {Wide(L"%q", 1), mismatch},
        {Wide(L"%d", 1, L"extra"), L"1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Format, HugeFieldsAreCut) {
    // The width is what gets cut, not the finished text: the padding shrinks and the digit is
    // still at the end.
    const std::wstring s = Wide(L"%999999999d", 1);
    EXPECT_LE(s.size(), 4096u);
    EXPECT_EQ(s.back(), L'1');
}

TEST(Format, NarrowRulesForLocaleNames) {
    char name[100];
    EXPECT_EQ(sprintf_s(name, sizeof name, ".%d", 1252), 5);
    EXPECT_STREQ(name, ".1252");
#ifdef _WIN32
    // The system's C runtime refuses output that does not fit.
    char small[4];
    EXPECT_EQ(sprintf_s(small, sizeof small, "%s", "abcdef"), -1);
#else
    // Four characters hold three of the text and the terminator.
    char small[4];
    sprintf_s(small, sizeof small, "%s", "abcdef");
    EXPECT_STREQ(small, "abc");
#endif
}

TEST(Format, WsprintfStopsAtItsLimit) {
    wchar_t topic[100];
    // The count leaves out the terminator: 6 for "/html/", 6 for the name and 4 for ".htm".
    EXPECT_EQ(wsprintfW(topic, L"/html/%s.htm", L"korvel"), 16);
    EXPECT_STREQ(topic, L"/html/korvel.htm");
    std::wstring big(2000, L'x');
    std::wstring out(2000, L'\0');
#ifdef _WIN32
    // USER32 writes 1024 characters and then the terminator.
    EXPECT_EQ(wsprintfW(out.data(), L"%s", big.c_str()), 1024);
#else
    // One fewer than USER32 writes: 1023 characters and the terminator make 1024.
    EXPECT_EQ(wsprintfW(out.data(), L"%s", big.c_str()), 1023);
#endif
}
