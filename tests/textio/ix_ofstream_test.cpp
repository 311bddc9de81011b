/*
 * Checks which bytes a wide output stream leaves in a file, and what it does with a character that
 * the active code page cannot hold. The tests write through the stream, close it so that buffered
 * characters reach the disk, and compare the file byte by byte. The active code page is the one
 * state they share; where a test depends on a particular one, a scoped object selects it before
 * the stream or locale is made.
 */
#include "scoped_code_page.h"
#include "wide_path.h"

#include "IxOfstream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using korvel::test::TempFolder;

TEST(IxOfstream, StartsAsTheStandardStreamDoes) {
    IxOfstream stream;
    EXPECT_TRUE(stream.good());
    EXPECT_FALSE(stream.is_open());
    EXPECT_EQ(stream.getloc(), std::locale());
    // The real check is that this line compiles: the conversion needs a public, unambiguous base
    // class.
    std::basic_ofstream<wchar_t>* base = &stream;
    EXPECT_NE(base, nullptr);
}

TEST(IxOfstream, EmptiesAnExistingFile) {
    TempFolder folder;
    folder.Write("f", "old content");
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    EXPECT_FALSE(stream.fail());
    // The stream is still open here, so it is opening that empties the file, not closing.
    EXPECT_EQ(folder.Read("f"), "");
}

TEST(IxOfstream, FailsInAMissingFolderAndCreatesNothing) {
    TempFolder folder;
    IxOfstream stream;
    stream.open(WidePath(folder, "none/f").c_str());
    EXPECT_TRUE(stream.fail());
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

TEST(IxOfstream, StoresLineFeedsAsCrLf) {
    TempFolder folder;
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    stream << L"A" << L"\n" << L"B";
    stream.close();
    EXPECT_FALSE(stream.fail());
    EXPECT_EQ(folder.Read("f"), "\x41\x0D\x0A\x42");
}

TEST(IxOfstream, EndsTheFileBeforeACharacterTheCodePageLacks) {
    TempFolder folder;
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    stream << L"AB" << L"x" << L"\u4E2D" << L"y";
    // The failure shows before the stream is closed. The characters up to x are kept, while the
    // one that failed and the y after it are not written.
    EXPECT_TRUE(stream.fail());
    // Once the stream has failed, further output is ignored, and closing does not clear the state.
    stream << L"z";
    EXPECT_NO_THROW(stream.close());
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(folder.Read("f"), "ABx");
}

TEST(IxOfstream, RejectsABestFitCharacter) {
    TempFolder folder;
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    // U+FF21 is the full-width A, which a lenient conversion would turn into a plain A. The stream
    // fails instead of storing a different character.
    stream << L"a\uFF21";
    EXPECT_TRUE(stream.fail());
    stream.close();
    EXPECT_EQ(folder.Read("f"), "a");
}

TEST(IxOfstream, StoresCharactersBelow0x80AsTheirOwnBytes) {
    TempFolder folder;
    std::wstring text;
    std::string bytes;
    // Starts at 1 because the text is inserted as a zero-terminated string, which a zero would cut
    // short. The line feed alone becomes two bytes, so 127 characters give 128 bytes.
    for (wchar_t c = 1; c < 0x80; ++c) {
        text += c;
        bytes += c == L'\n' ? std::string("\r\n") : std::string(1, static_cast<char>(c));
    }
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    stream << text.c_str();
    stream.close();
    EXPECT_EQ(folder.Read("f"), bytes);
}

TEST(IxOfstream, WritesTheActiveCodePage) {
    TempFolder folder;
    ScopedCodePage japanese(932);
    SKIP_UNLESS_ACTIVE(japanese);
    IxOfstream stream;
    stream.open(WidePath(folder, "f").c_str());
    // The second byte of U+30BD is 0x5C, the code of a backslash, and has to pass through as part
    // of its character.
    stream << L"\u3042\u30BD!";
    stream.close();
    EXPECT_FALSE(stream.fail());
    EXPECT_EQ(folder.Read("f"), "\x82\xA0\x83\x5C!");
}

TEST(GetAnsiLocale, ConvertsWithTheActiveCodePage) {
    using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;
    const std::pair<UINT, std::string> cases[] = {
        {1252, "\xE9"}, {1250, "\xE9"}, {CP_UTF8, "\xC3\xA9"}};
    for (const auto& [codePage, bytes] : cases) {
        ScopedCodePage active(codePage);
        // A code page that cannot be made active is passed over, so the number of cases checked
        // depends on the system.
        if (!active.Active()) {
            continue;
        }
        // The facet reference taken below is valid only while a locale holding it exists, so the
        // locale is kept in a variable.
        const std::locale locale = GetAnsiLocale();
        const Codecvt& codecvt = std::use_facet<Codecvt>(locale);
        std::mbstate_t state{};
        const wchar_t text[] = L"\u00E9";
        const wchar_t* fromNext = nullptr;
        char out[4];
        char* toNext = nullptr;
        EXPECT_EQ(codecvt.out(state, text, text + 1, fromNext, out, out + 4, toNext),
                  std::codecvt_base::ok);
        // toNext marks the end of the bytes produced: one for the single-byte pages, two for
        // UTF-8.
        EXPECT_EQ(std::string(out, toNext), bytes) << codePage;
    }
}

} // namespace
