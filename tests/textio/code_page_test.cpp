/*
 * Checks the conversions between code page bytes and UTF-16, and the choice of the active code
 * page, against tables of expected results. Most tables drive one parameterized test each, through
 * small helpers that turn the buffer calls into strings. The tables cover exact mappings, bytes
 * and characters without a mapping, refused calls and lead bytes. The active code page is shared
 * by the whole process, so tests that change it do so in a scope that puts it back.
 */
#include "scoped_code_page.h"

#include "win/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls twice: without a buffer to learn the length, then to fill a string of that size. A failed
// conversion has length 0 and gives an empty string, so a test of failures must call the function
// itself.
std::wstring ToWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
    const int size = MultiByteToWideChar(codePage, flags, bytes.data(),
                                         static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    if (size > 0) {
        MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()),
                            wide.data(), size);
    }
    return wide;
}

// The result of a narrowing, with the report whether a default character had to stand in.
struct Narrowed {
    std::string bytes;
    BOOL usedDefault;
};

Narrowed ToBytes(UINT codePage, const std::wstring& wide, DWORD flags) {
    // The flag starts at -1, neither TRUE nor FALSE, so a call that leaves it alone is noticed.
    // The 16 bytes are room enough for the short inputs of the tables; the string is then cut to
    // the size returned.
    Narrowed result{std::string(16, '\0'), -1};
    const int size =
        WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                            result.bytes.data(), 16, nullptr, &result.usedDefault);
    result.bytes.resize(static_cast<std::size_t>(size));
    return result;
}

struct Mapping {
    UINT codePage;
    std::string bytes;
    std::wstring wide;
};

class ExactMapping : public testing::TestWithParam<Mapping> {};

TEST_P(ExactMapping, ConvertsBothWays) {
    const Mapping& m = GetParam();
    EXPECT_EQ(ToWide(m.codePage, m.bytes), m.wide);
    // UTF-8 takes neither the report of a default character nor the flag against best fits, as the
    // refused calls below show, so it cannot go through ToBytes.
    if (m.codePage == CP_UTF8) {
        char out[8];
        const int size = WideCharToMultiByte(
            CP_UTF8, 0, m.wide.data(), static_cast<int>(m.wide.size()), out, 8, nullptr, nullptr);
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(size)), m.bytes);
        return;
    }
    // Without best fits, a lookalike cannot pass for an exact mapping.
    const Narrowed narrowed = ToBytes(m.codePage, m.wide, WC_NO_BEST_FIT_CHARS);
    EXPECT_EQ(narrowed.bytes, m.bytes);
    EXPECT_FALSE(narrowed.usedDefault);
}

// Some entries are traps: 0x81 in 1252 has no character of its own and maps to the control code of
// the same value, the second byte of 0x83 0x5C is a backslash in ASCII, and the four-byte UTF-8
// sequence becomes two surrogate halves.
INSTANTIATE_TEST_SUITE_P(
    CodePages, ExactMapping,
    testing::Values(Mapping{1252, "\xE9", L"\u00E9"}, Mapping{1252, "\x80", L"\u20AC"},
                    Mapping{1252, "\x81", L"\u0081"}, Mapping{1250, "\xD5", L"\u0150"},
                    Mapping{1251, "\xC6", L"\u0416"}, Mapping{1253, "\xD9", L"\u03A9"},
                    Mapping{1254, "\xF0", L"\u011F"}, Mapping{1255, "\xE0", L"\u05D0"},
                    Mapping{1256, "\xC7", L"\u0627"}, Mapping{1257, "\xE2", L"\u0101"},
                    Mapping{1258, "\xFE", L"\u20AB"}, Mapping{874, "\xA1", L"\u0E01"},
                    Mapping{932, "\x82\xA0", L"\u3042"}, Mapping{932, "\xB1", L"\uFF71"},
                    Mapping{932, "\x83\x5C", L"\u30BD"}, Mapping{936, "\xD6\xD0", L"\u4E2D"},
                    Mapping{949, "\xB0\xA1", L"\uAC00"}, Mapping{950, "\xA4\xA4", L"\u4E2D"},
                    Mapping{CP_UTF8, "\xC3\xA9", L"\u00E9"},
                    Mapping{CP_UTF8, "\xF0\x9F\x98\x80", std::wstring{0xD83D, 0xDE00}},
                    Mapping{CP_UTF8, "A\xE2\x82\xAC", L"A\u20AC"}));

// Bytes that have no valid reading in their code page, and what they turn into when errors are not
// asked for.
struct Undefined {
    UINT codePage;
    std::string bytes;
    std::wstring wide; // without MB_ERR_INVALID_CHARS
};

class UndefinedBytes : public testing::TestWithParam<Undefined> {};

TEST_P(UndefinedBytes, GiveReplacementOrFailWhenAsked) {
    const Undefined& u = GetParam();
    EXPECT_EQ(ToWide(u.codePage, u.bytes), u.wide);
    wchar_t out[8];
    // Clearing the error first makes sure that the code read afterwards comes from this call.
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(u.codePage, MB_ERR_INVALID_CHARS, u.bytes.data(),
                                  static_cast<int>(u.bytes.size()), out, 8),
              0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

// A cut-off but well-begun sequence gives one replacement, as E3 81 does, while each byte of an
// encoded surrogate such as ED A0 80 gives its own. In 932 a bad second byte is swallowed with its
// lead byte: 82 20 B becomes one replacement and B. The literals are split because a following A
// or B would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(CodePages, UndefinedBytes,
                         testing::Values(Undefined{CP_UTF8, "\xE3\x81", L"\uFFFD"},
                                         Undefined{CP_UTF8,
                                                   "\xC3"
                                                   "A",
                                                   L"\uFFFD"
                                                   L"A"},
                                         Undefined{CP_UTF8, "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                                         Undefined{CP_UTF8, "\x80", L"\uFFFD"},
                                         Undefined{CP_UTF8, "\xF8\x88\x80\x80",
                                                   L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         Undefined{932, "A\x82", L"A\u30FB"},
                                         Undefined{932,
                                                   "\x82\x20"
                                                   "B",
                                                   L"\u30FB"
                                                   L"B"}));

// A character the code page may lack, with the flags and the outcome they lead to.
struct Missing {
    UINT codePage;
    std::wstring wide;
    DWORD flags;
    std::string bytes;
    BOOL usedDefault;
};

class MissingCharacter : public testing::TestWithParam<Missing> {};

TEST_P(MissingCharacter, BecomesBestFitOrDefault) {
    const Missing& m = GetParam();
    const Narrowed narrowed = ToBytes(m.codePage, m.wide, m.flags);
    EXPECT_EQ(narrowed.bytes, m.bytes);
    EXPECT_EQ(narrowed.usedDefault, m.usedDefault);
}

// The full-width A, U+FF21, shows the difference the flag makes: a best fit gives a plain A and
// does not count as a default, while without best fits it becomes a question mark and does. A
// surrogate pair gives two question marks, one for each half.
INSTANTIATE_TEST_SUITE_P(CodePages, MissingCharacter,
                         testing::Values(Missing{1252, L"\uFF21", 0, "A", FALSE},
                                         Missing{1252, L"\uFF21", WC_NO_BEST_FIT_CHARS, "?", TRUE},
                                         Missing{1252, L"x\u4E2Dy", 0, "x?y", TRUE},
                                         Missing{1252, L"\u4E2D", WC_NO_BEST_FIT_CHARS, "?", TRUE},
                                         Missing{1252, std::wstring{0xD83D, 0xDE00}, 0, "??", TRUE},
                                         Missing{932, L"\u00E9", WC_NO_BEST_FIT_CHARS, "?", TRUE},
                                         Missing{936, std::wstring{0xDC00}, WC_NO_BEST_FIT_CHARS,
                                                 "?", TRUE}));

TEST(WideCharToMultiByte, TakesTheCallersDefaultCharacter) {
    char out[4];
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(1252, 0, L"\u4E2D", 1, out, 4, "*", &usedDefault);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(size)), "*");
    EXPECT_TRUE(usedDefault);
}

// The lone half becomes U+FFFD, EF BF BD in UTF-8, and the A after it is kept. With
// WC_ERR_INVALID_CHARS the same input fails as a whole.
TEST(WideCharToMultiByte, WritesLoneSurrogateHalvesOfUtf8AsReplacement) {
    char out[8];
    const wchar_t half[] = {0xD800, L'A'};
    const int size = WideCharToMultiByte(CP_UTF8, 0, half, 2, out, 8, nullptr, nullptr);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(size)), "\xEF\xBF\xBD"
                                                                "A");
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, half, 2, out, 8, nullptr, nullptr),
              0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

// A call that must fail. It is a plain function pointer, which a lambda converts to only if it
// captures nothing.
struct BadCall {
    const char* name;
    int (*call)();
    DWORD error;
};

class RefusedCall : public testing::TestWithParam<BadCall> {};

TEST_P(RefusedCall, GivesZeroAndTheError) {
    SetLastError(0);
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_EQ(GetLastError(), GetParam().error);
}

// These buffers are at namespace scope so that the lambdas can use them without a capture.
wchar_t g_wide[8];
char g_bytes[8];
BOOL g_used;

// NoRoom has space for one of its two characters and still has to return 0, not a partial count.
// The last argument names each test after its case, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedCall,
    testing::Values(
        BadCall{"UnknownCodePage", [] { return MultiByteToWideChar(1234, 0, "A", 1, g_wide, 8); },
                ERROR_INVALID_PARAMETER},
        BadCall{"EmptyInput", [] { return MultiByteToWideChar(1252, 0, "A", 0, g_wide, 8); },
                ERROR_INVALID_PARAMETER},
        BadCall{"NullInput", [] { return MultiByteToWideChar(1252, 0, nullptr, 1, g_wide, 8); },
                ERROR_INVALID_PARAMETER},
        BadCall{"NoRoom", [] { return MultiByteToWideChar(1252, 0, "AB", 2, g_wide, 1); },
                ERROR_INSUFFICIENT_BUFFER},
        BadCall{"Utf8Flags",
                [] { return MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "A", 1, g_wide, 8); },
                ERROR_INVALID_FLAGS},
        BadCall{"WideUnknownCodePage",
                [] { return WideCharToMultiByte(77, 0, L"A", 1, g_bytes, 8, nullptr, nullptr); },
                ERROR_INVALID_PARAMETER},
        BadCall{
            "NoRoomForTwoBytes",
            [] { return WideCharToMultiByte(932, 0, L"\u3042", 1, g_bytes, 1, nullptr, nullptr); },
            ERROR_INSUFFICIENT_BUFFER},
        BadCall{
            "Utf8DefaultReport",
            [] { return WideCharToMultiByte(CP_UTF8, 0, L"A", 1, g_bytes, 8, nullptr, &g_used); },
            ERROR_INVALID_PARAMETER},
        BadCall{"Utf8BestFitFlag",
                [] {
                    return WideCharToMultiByte(CP_UTF8, WC_NO_BEST_FIT_CHARS, L"A", 1, g_bytes, 8,
                                               nullptr, nullptr);
                },
                ERROR_INVALID_FLAGS}),
    [](const testing::TestParamInfo<BadCall>& info) { return std::string(info.param.name); });

// A length of -1 means up to and including the zero, so abc counts 4. The buffer is filled with x
// beforehand, so the final comparison holds only if the zero was really written.
TEST(MultiByteToWideChar, CountsTheTerminatorOfAZeroEndedInput) {
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, nullptr, 0), 4);
    wchar_t out[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, out, 4), 4);
    EXPECT_EQ(std::wstring(out), L"abc");
}

struct LeadByte {
    UINT codePage;
    BYTE byte;
    BOOL lead;
};

class LeadBytes : public testing::TestWithParam<LeadByte> {};

// The first function is told the code page, the second uses the active one, so the page is made
// active for the rest of the test.
TEST_P(LeadBytes, FollowTheCodePage) {
    const LeadByte& l = GetParam();
    EXPECT_EQ(IsDBCSLeadByteEx(l.codePage, l.byte), l.lead);
    ScopedCodePage active(l.codePage);
    EXPECT_EQ(IsDBCSLeadByte(l.byte), l.lead);
}

// For 932 the values sit at the edges of its two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC, and
// just outside them. 0xE3 starts a three-byte sequence in UTF-8, yet is no lead byte in this
// sense.
INSTANTIATE_TEST_SUITE_P(CodePages, LeadBytes,
                         testing::Values(LeadByte{932, 0x81, TRUE}, LeadByte{932, 0x9F, TRUE},
                                         LeadByte{932, 0xE0, TRUE}, LeadByte{932, 0xFC, TRUE},
                                         LeadByte{932, 0x80, FALSE}, LeadByte{932, 0xA1, FALSE},
                                         LeadByte{932, 0xDF, FALSE}, LeadByte{932, 0x5C, FALSE},
                                         LeadByte{936, 0x81, TRUE}, LeadByte{949, 0xB0, TRUE},
                                         LeadByte{950, 0xA4, TRUE}, LeadByte{1252, 0x81, FALSE},
                                         LeadByte{CP_UTF8, 0xE3, FALSE}));

TEST(ActiveCodePage, IsWesternUntilTheHostChoosesAnother) {
    EXPECT_EQ(GetACP(), 1252u);
    {
        ScopedCodePage japanese(932);
        EXPECT_EQ(GetACP(), 932u);
        wchar_t out[2];
        // CP_ACP stands for the active page, so the two bytes make one character here; under 1252
        // they would make two.
        ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x82\xA0", 2, out, 2), 1);
        EXPECT_EQ(out[0], L'\u3042');
    }
    EXPECT_EQ(GetACP(), 1252u);
}

// A refused choice leaves the active page as it was. CP_ACP is refused as well, since it only
// refers to the active page and names none itself.
TEST(ActiveCodePage, RefusesACodePageWithoutConverter) {
    EXPECT_FALSE(platform::SetActiveCodePage(1234));
    EXPECT_FALSE(platform::SetActiveCodePage(CP_ACP));
    EXPECT_EQ(GetACP(), 1252u);
    for (UINT known : {874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u,
                       1256u, 1257u, 1258u, 65001u}) {
        EXPECT_TRUE(platform::CodePageAvailable(known)) << known;
    }
    EXPECT_FALSE(platform::CodePageAvailable(437));
}

} // namespace
