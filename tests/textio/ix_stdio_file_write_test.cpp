/*
 * Checks the way from a wide character to bytes in a file, in growing steps. First come the bytes
 * for a single character and the form of an escape, neither of which needs an open file; then
 * whole strings, then output gathered in a buffer that the caller supplies. A subclass counts the
 * calls to the virtual Write, which shows how output is grouped as well as what it contains. Data
 * still waiting in the buffer reaches the file only when the buffer fills up, is flushed by its
 * own call, or is exchanged.
 */
#include "scoped_code_page.h"
#include "wide_path.h"

#include "IxCStdioFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using korvel::test::TempFolder;

struct EncodeCase {
    const char* name;
    int encoding;
    bool escapes;
    bool crlf;
    UINT codePage;
    // One UTF-16 unit, so that half of a surrogate pair can be tested alone.
    wchar_t ch;
    std::string bytes;
};

class EncodeChar : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeChar, GivesTheBytesOfTheEncoding) {
    const EncodeCase& c = GetParam();
    ScopedCodePage codePage(c.codePage);
    SKIP_UNLESS_ACTIVE(codePage);
    IxCStdioFile file;
    file.SetEncoding(c.encoding);
    file.SetEscapes(c.escapes);
    file.SetCrLf(c.crlf);
    BYTE out[IxCStdioFile::maxCharBytes] = {};
    const UINT size = file.EncodeChar(c.ch, out);
    // Only the returned number of bytes counts; there is no terminator, and a UTF-16 result may
    // contain zeros.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out), size), c.bytes);
}

// With escapes on, a character the code page lacks or only approximates is written as an escape:
// U+FF21 gives "\U+FF21". With them off the system's substitute is accepted, here A, or a question
// mark for U+4E2D. A backslash is never doubled. Escapes do not apply to the Unicode encodings,
// where a lone half becomes U+FFFD in UTF-8. Own line ends in UTF-16 are two full units, four
// bytes in the byte order chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeChar,
    testing::Values(
        EncodeCase{"AnsiAscii", encodingAnsi, true, false, 1252, L'A', "A"},
        EncodeCase{"AnsiLineFeed", encodingAnsi, true, false, 1252, L'\n', "\n"},
        EncodeCase{"AnsiOwnCrLf", encodingAnsi, true, true, 1252, L'\n', "\r\n"},
        EncodeCase{"AnsiBackslash", encodingAnsi, true, false, 1252, L'\\', "\\"},
        EncodeCase{"AnsiMapped", encodingAnsi, true, false, 1252, L'\u00E9', "\xE9"},
        EncodeCase{"AnsiMissing", encodingAnsi, true, false, 1252, L'\u4E2D', "\\U+4E2D"},
        EncodeCase{"AnsiBestFitEscaped", encodingAnsi, true, false, 1252, L'\uFF21', "\\U+FF21"},
        EncodeCase{"AnsiHalfEscaped", encodingAnsi, true, false, 1252, 0xD83D, "\\U+D83D"},
        EncodeCase{"AnsiBestFitPlain", encodingAnsi, false, false, 1252, L'\uFF21', "A"},
        EncodeCase{"AnsiDefaultPlain", encodingAnsi, false, false, 1252, L'\u4E2D', "?"},
        EncodeCase{"JapaneseDouble", encodingAnsi, true, false, 932, L'\u3042', "\x82\xA0"},
        EncodeCase{"JapaneseMissing", encodingAnsi, true, false, 932, L'\u00E9', "\\U+00E9"},
        EncodeCase{"AnsiIsUtf8", encodingAnsi, true, false, CP_UTF8, L'\u00E9', "\xC3\xA9"},
        EncodeCase{"AnsiIsUtf8Half", encodingAnsi, true, false, CP_UTF8, 0xDC00, "\\U+DC00"},
        EncodeCase{"Utf8", encodingUtf8, true, false, 1252, L'\u4E2D', "\xE4\xB8\xAD"},
        EncodeCase{"Utf8OwnCrLf", encodingUtf8, true, true, 1252, L'\n', "\r\n"},
        EncodeCase{"Utf8LoneHalf", encodingUtf8, true, false, 1252, 0xD800, "\xEF\xBF\xBD"},
        EncodeCase{"Utf8NoEscape", encodingUtf8, true, false, 1252, L'\\', "\\"},
        EncodeCase{"Utf16LE", encodingUtf16LE, true, false, 1252, L'\u4E2D', "\x2D\x4E"},
        EncodeCase{"Utf16BE", encodingUtf16BE, true, false, 1252, L'\u4E2D', "\x4E\x2D"},
        EncodeCase{"Utf16LEOwnCrLf", encodingUtf16LE, true, true, 1252, L'\n',
                   std::string("\r\0\n\0", 4)},
        EncodeCase{"Utf16BEOwnCrLf", encodingUtf16BE, true, true, 1252, L'\n',
                   std::string("\0\r\0\n", 4)}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(FormatEscape, WritesUpperCaseDigitsFromTheTop) {
    const std::pair<wchar_t, std::string> cases[] = {
        {L'\u00e9', "\\U+00E9"}, {0xABCD, "\\U+ABCD"}, {0x0000, "\\U+0000"}, {0xFFFF, "\\U+FFFF"}};
    for (const auto& [ch, text] : cases) {
        BYTE out[IxCStdioFile::escapeLength];
        // Three characters of introduction and always four digits, so leading zeros stay: 0xE9
        // gives 00E9.
        ASSERT_EQ(IxCStdioFile::FormatEscape(ch, out), 7u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out), 7), text);
    }
}

// Counts the writes that reach the platform's file.
class CountingFile : public IxCStdioFile {
public:
    // Counts, then hands on to the base, so the file still receives its data.
    void Write(const void* buffer, UINT count) override {
        ++writes;
        IxCStdioFile::Write(buffer, count);
    }
    int writes = 0;
};

TEST(WriteString, WritesEachCharacterWithOneWrite) {
    TempFolder folder;
    CountingFile file;
    file.SetCrLf(TRUE);
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(),
                          CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    file.WriteString(L"A\nB \\U+0041 \u4E2D");
    file.Close();
    // One write for each of the 13 characters: four up to the first space, seven for the
    // escape-like text, a space and U+4E2D. The CR LF and the seven bytes of the real escape each
    // go out in a single call. Text that already looks like an escape is written as it stands.
    EXPECT_EQ(file.writes, 13);
    EXPECT_EQ(folder.Read("f"), "A\r\nB \\U+0041 \\U+4E2D");
}

TEST(WriteString, JoinsASurrogatePairInUtf8) {
    TempFolder folder;
    IxCStdioFile file;
    file.SetEncoding(encodingUtf8);
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeCreate | CFile::modeWrite));
    // The first two units form one character of four bytes. The second 0xD83D is followed by an
    // exclamation mark instead of its other half, so it becomes U+FFFD, and the mark is still
    // written.
    const wchar_t text[] = {0xD83D, 0xDE00, 0xD83D, L'!', 0};
    file.WriteString(text);
    file.Close();
    EXPECT_EQ(folder.Read("f"), "\xF0\x9F\x98\x80\xEF\xBF\xBD!");
}

TEST(WriteBuffer, RefusesEightBytesOrLess) {
    IxCStdioFile file;
    BYTE small[8];
    BYTE enough[9];
    // A buffer needs at least nine bytes. Null with size 0 is the one smaller request accepted,
    // and it means writing without a buffer.
    EXPECT_FALSE(file.SetWriteBuffer(small, 8));
    EXPECT_FALSE(file.SetWriteBuffer(enough, 0));
    EXPECT_TRUE(file.SetWriteBuffer(enough, 9));
    EXPECT_TRUE(file.SetWriteBuffer(nullptr, 0));
}

TEST(WriteBuffer, CollectsBytesUntilFewAreFreeAndLeavesTheRestToItsOwner) {
    TempFolder folder;
    CountingFile file;
    // Others may read it meanwhile (Windows holds a file open without a share bit for itself).
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeCreate | CFile::modeWrite |
                                                             CFile::typeBinary |
                                                             CFile::shareDenyNone));
    BYTE buffer[16];
    ASSERT_TRUE(file.SetWriteBuffer(buffer, sizeof(buffer)));
    file.WriteString(L"abc\u4E2Ddefgh"); // 3 + 7 bytes: 6 left free, written out
    EXPECT_EQ(file.writes, 1);
    // With defgh from before, seven bytes now wait and nine are free, which is still enough room,
    // so nothing is written.
    file.WriteString(L"ij");
    // Flush passes on only what has already been written and does not touch the caller's buffer,
    // so the file still ends after the escape.
    file.Flush();
    EXPECT_EQ(folder.Read("f"), "abc\\U+4E2D");
    // Sends the seven waiting bytes as the second write. It comes before Close so that they are in
    // the file by then.
    file.FlushWriteBuffer();
    file.FlushWriteBuffer(); // nothing left: no write
    EXPECT_EQ(file.writes, 2);
    file.Close();
    EXPECT_EQ(folder.Read("f"), "abc\\U+4E2Ddefghij");
}

TEST(WriteBuffer, WritesOutTheOldBufferWhenAnotherIsSet) {
    TempFolder folder;
    IxCStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(),
                          CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    BYTE buffer[32];
    ASSERT_TRUE(file.SetWriteBuffer(buffer, sizeof(buffer)));
    file.WriteString(L"kept");
    // The waiting bytes must go out before the buffer is let go; otherwise "kept" would be lost or
    // land behind the exclamation mark, which is written directly.
    ASSERT_TRUE(file.SetWriteBuffer(nullptr, 0));
    file.WriteString(L"!");
    file.Close();
    EXPECT_EQ(folder.Read("f"), "kept!");
}

} // namespace
