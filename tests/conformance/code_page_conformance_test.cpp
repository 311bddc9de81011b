// The code pages against the real platform's: every conversion of every listed code page by
// digest, and the cases that were found to differ by name.
#include "code_page_listing.h"
#include "platform_under_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Reference {
    UINT codePage;
    std::uint64_t decoding;
    std::uint64_t encoding;
};

// The digests of the listings under Wine:
//   scripts/wine-run.sh build-win32/wine-prefix build-win32/tests/code_page_reference.exe --digests
// UTF-8's decoding is left to the cases below: Wine decodes some ill-formed UTF-8 unlike
// Windows.
constexpr Reference kReference[] = {
    {874, 0xD0F0AA4A35DAA074ull, 0x91DCB1BD7BB231C0ull},
    {932, 0xA7DAB01B3760A00Cull, 0x367817A9F3488EA9ull},
    {936, 0xCF404DB6F3645696ull, 0x65FD6702EBAAE9F6ull},
    {949, 0xB20D36FC887D3F83ull, 0x131049BF0A89F400ull},
    {950, 0xB54D5DAAFC656FAFull, 0x4B14BB7C569F53DDull},
    {1250, 0x07147B32A776E06Dull, 0x6FBFDE8EA99A4004ull},
    {1251, 0x2B86DBA43898C771ull, 0x07F62676706412C7ull},
    {1252, 0x039A52BEE26BEF4Full, 0x7875676926795985ull},
    {1253, 0xB1D8CBFE76146A30ull, 0xC187103505778E82ull},
    {1254, 0x3E98C4BDC25C55BEull, 0xDE5091F94154967Dull},
    {1255, 0xEC484AA74B90CF11ull, 0x0B170C8E83994C1Bull},
    {1256, 0x8A91ADF877E997C9ull, 0x33C0BF96AC7BAB4Aull},
    {1257, 0x24D37C00510C8B22ull, 0xF9979BD5848D035Cull},
    {1258, 0xFA0EB9675B46F33Dull, 0x6EFDCCB79F51B13Cull},
    {CP_UTF8, 0, 0x162FC17D6B4DDBEEull},
};

class EveryConversion : public testing::TestWithParam<Reference> {};

TEST_P(EveryConversion, MatchesTheReference) {
    const Reference& reference = GetParam();
    if (reference.decoding != 0) {
        EXPECT_EQ(conformance::Digest(conformance::DecodingListing(reference.codePage)),
                  reference.decoding)
            << "bytes to UTF-16 differ; compare code_page_reference's listing with Wine's";
    }
    EXPECT_EQ(conformance::Digest(conformance::EncodingListing(reference.codePage)),
              reference.encoding)
        << "UTF-16 to bytes differ; compare code_page_reference's listing with Wine's";
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryConversion, testing::ValuesIn(kReference),
                         [](const testing::TestParamInfo<Reference>& info) {
                             return "cp" + std::to_string(info.param.codePage);
                         });

TEST(EveryConversion, CoversEveryListedCodePage) {
    ASSERT_EQ(conformance::ListedCodePages().size(), std::size(kReference));
    for (std::size_t i = 0; i < std::size(kReference); ++i) {
        EXPECT_EQ(conformance::ListedCodePages()[i], kReference[i].codePage);
    }
}

struct Decoding {
    UINT codePage;
    std::string bytes;
    std::wstring wide;
    // Whether MB_ERR_INVALID_CHARS refuses the bytes.
    bool refused;
    // Wine gives something else, unlike Windows.
    bool wineDiffers;
};

class Decodes : public testing::TestWithParam<Decoding> {};

TEST_P(Decodes, AsTheRealPlatform) {
    const Decoding& d = GetParam();
    if (d.wineDiffers && conformance::RunningUnderWine()) {
        GTEST_SKIP() << "Wine drops the rest of the input after a cut-off UTF-8 sequence and "
                        "takes a surrogate's encoding as fewer undefined parts than Windows";
    }
    wchar_t out[8] = {};
    const int count = static_cast<int>(d.bytes.size());
    const int units = MultiByteToWideChar(d.codePage, 0, d.bytes.data(), count, out, 8);
    EXPECT_EQ(std::wstring(out, static_cast<std::size_t>(units)), d.wide);
    SetLastError(0);
    const int strict =
        MultiByteToWideChar(d.codePage, MB_ERR_INVALID_CHARS, d.bytes.data(), count, out, 8);
    EXPECT_EQ(strict == 0, d.refused);
    if (d.refused) {
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, Decodes,
    testing::Values(
        // 932: an undefined pair or a lead byte at the end gives the katakana middle dot
        Decoding{932, "\x82\x20", L"\u30FB", true, false},
        Decoding{932, "A\x82", L"A\u30FB", true, false},
        // a zero after a lead byte stays a character of its own
        Decoding{932, std::string("\x82\0B", 3), std::wstring(L"\u30FB\0B", 3), true, false},
        Decoding{932, "\x80", L"\u0080", false, false},
        Decoding{932, "\xA0\xFD\xFE\xFF", L"\uF8F0\uF8F1\uF8F2\uF8F3", true, false},
        Decoding{932, "\x1A\x1C\x7F", L"\u001A\u001C\u007F", false, false},
        Decoding{932, "\x82\xA0", L"\u3042", false, false},
        // the Chinese and Korean code pages give a question mark instead
        Decoding{936, "\x81", L"?", true, false}, Decoding{949, "\x81\x7F", L"?", true, false},
        // single-byte code pages: private-use stand-ins for undefined bytes
        Decoding{874, "\xDB", L"\uF8C1", true, false},
        Decoding{1253, "\xAA", L"\uF8F9", true, false},
        Decoding{1255, "\xCA", L"\u05BA", false, false},
        Decoding{1252, "\x81\x80", L"\u0081\u20AC", false, false},
        // UTF-8: one U+FFFD for each maximal ill-formed part, the rest kept
        Decoding{CP_UTF8, "\xE3\x81", L"\uFFFD", true, false},
        Decoding{CP_UTF8, "\xC3\x41", L"\uFFFDA", true, false},
        Decoding{CP_UTF8, "\xE3\x41", L"\uFFFDA", true, true},
        Decoding{CP_UTF8, "\xE0\x80\x41", L"\uFFFD\uFFFDA", true, true},
        Decoding{CP_UTF8, "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD", true, true},
        Decoding{CP_UTF8, "\xF0\x9F\x98\x80", std::wstring{0xD83D, 0xDE00}, false, false}));

struct Encoding {
    UINT codePage;
    std::wstring wide;
    DWORD flags;
    std::string bytes;
    BOOL usedDefault;
};

class Encodes : public testing::TestWithParam<Encoding> {};

TEST_P(Encodes, WithTheUsedDefaultReport) {
    const Encoding& e = GetParam();
    char out[8] = {};
    BOOL used = 2;
    const int length = WideCharToMultiByte(e.codePage, e.flags, e.wide.data(),
                                           static_cast<int>(e.wide.size()), out, 8, nullptr, &used);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(length)), e.bytes);
    EXPECT_EQ(used, e.usedDefault);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, Encodes,
    testing::Values(
        // 1252 has best fit: U+0100 is A unless best fit is turned off
        Encoding{1252, L"\u0100", 0, "A", FALSE},
        Encoding{1252, L"\u0100", WC_NO_BEST_FIT_CHARS, "?", TRUE},
        Encoding{1252, L"\u0100\u20AC", 0, "A\x80", FALSE},
        Encoding{1250, L"\u00A2", 0, "c", FALSE}, Encoding{1251, L"\u00C0", 0, "A", FALSE},
        // 932 refuses characters ICU maps
        Encoding{932, L"\u301C", 0, "?", TRUE}, Encoding{932, L"\u0080", 0, "\x80", FALSE},
        Encoding{932, L"\u001A\u007F", 0, "\x1A\x7F", FALSE},
        Encoding{932, L"\uFF10", 0, "\x82\x4F", FALSE}, Encoding{936, L"\uFFE9", 0, "?", TRUE},
        // 1257: a full-width question mark is no exact match of '?'
        Encoding{1257, L"\uFF1F", 0, "?", TRUE}, Encoding{1252, L"\u4E2D", 0, "?", TRUE}));

} // namespace
