/*
 * Checks how bytes in a file become wide characters under each encoding, with escapes and line
 * ends treated as the settings say. A table of cases is read twice from the same open file, first
 * line by line into a string and then, after a seek to the start, in small pieces into a buffer,
 * and both ways must agree with one expected text. The separate tests after it cover buffer sizes,
 * a surrogate pair split between calls, very long lines, and errors. Settings are applied before a
 * file is opened.
 */
#include "scoped_code_page.h"
#include "wide_path.h"

#include "IxCStdioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <vector>

namespace {

using korvel::test::TempFolder;

using Lines = std::vector<std::wstring>;

struct Settings {
    int encoding = encodingAnsi;
    bool escapes = true;
    // The class's own joining of CR LF, separate from the translation the runtime does in text
    // mode, which the type below selects.
    bool crlf = false;
    UINT type = CFile::typeText;
    UINT codePage = 1252;
};

// Used where the class must see the bytes untouched. In text mode the runtime would remove a CR
// before the class's own CR LF handling could meet it, and in UTF-16 the bytes 0D 0A can be a
// single character.
Settings Binary(Settings s) {
    s.type = CFile::typeBinary;
    return s;
}

const Settings kAnsi;
const Settings kAnsiPlain{encodingAnsi, false};
const Settings kAnsiCrLf = Binary({encodingAnsi, true, true});
// Fields left out of the braces keep the defaults of the struct, so this is UTF-8 with escapes
// switched on, in text mode.
const Settings kUtf8{encodingUtf8};
const Settings kUtf16LE = Binary({encodingUtf16LE});
const Settings kUtf16BE = Binary({encodingUtf16BE});
const Settings kUtf16LECrLf = Binary({encodingUtf16LE, true, true});
const Settings kJapanese{encodingAnsi, true, false, CFile::typeText, 932};
const Settings kAnsiUtf8{encodingAnsi, true, false, CFile::typeText, CP_UTF8};

void Apply(IxCStdioFile& file, const Settings& s) {
    ASSERT_TRUE(file.SetEncoding(s.encoding));
    file.SetEscapes(s.escapes);
    file.SetCrLf(s.crlf);
}

struct ReadCase {
    const char* name;
    Settings settings;
    std::string bytes;
    std::wstring text; // the characters read, line feeds included
};

// The lines that ReadString(CString&) gives for `text`: a final line feed ends the last
// line and starts none.
Lines SplitLines(const std::wstring& text) {
    Lines lines;
    std::size_t start = 0;
    // An empty text gives no lines at all, while "A\n\nB" gives three: A, an empty one and B.
    while (start < text.size()) {
        const std::size_t lf = text.find(L'\n', start);
        const std::size_t end = lf == std::wstring::npos ? text.size() : lf;
        lines.push_back(text.substr(start, end - start));
        // Steps over the line feed. If there was none, this lies beyond the end of the text and
        // the loop stops.
        start = end + 1;
    }
    return lines;
}

// Everything ReadString(LPTSTR, 3) gives, call after call: at most two characters each.
std::wstring ReadInPieces(IxCStdioFile& file) {
    std::wstring text;
    wchar_t buffer[3];
    for (;;) {
        // Filling with a value other than zero makes the zeros that the call writes recognizable
        // afterwards.
        std::fill(std::begin(buffer), std::end(buffer), wchar_t{0xFFFF});
        if (file.ReadString(buffer, 3) == nullptr) {
            // At the end of the file the call returns null but still leaves an empty string in the
            // buffer.
            EXPECT_EQ(buffer[0], 0);
            return text;
        }
        // Searches from the back, because the text itself may contain zeros. After a call that
        // stored a and a zero character, the buffer is a, 0, 0 and the count is 2; after a alone
        // it is a, 0, 0xFFFF and the count is 1. The loop needs the call to have written a
        // terminator.
        std::size_t stored = 2;
        while (buffer[stored] != 0) {
            --stored; // the terminator is the last zero written
        }
        text.append(buffer, stored);
    }
}

class ReadLines : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadLines, GivesTheCharactersOfTheFile) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    folder.Write("f", c.bytes);
    ScopedCodePage codePage(c.settings.codePage);
    SKIP_UNLESS_ACTIVE(codePage);
    IxCStdioFile file;
    Apply(file, c.settings);
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), c.settings.type));
    Lines lines;
    // Starts with content so that the check after the loop proves that the failing last read
    // empties the string.
    CString line = L"left over";
    while (file.ReadString(line)) {
        // The length is passed along because a line may hold zero characters, at which a plain
        // pointer conversion would stop.
        lines.emplace_back(line.GetString(), static_cast<std::size_t>(line.GetLength()));
    }
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(lines, SplitLines(c.text));

    // The first pass ran to the end of the file, so the seek must also make reading possible
    // again.
    file.Seek(0, CFile::begin);
    EXPECT_EQ(ReadInPieces(file), c.text);
}

// Builds text with zeros or single surrogates inside: a string made from a plain literal would end
// at the first zero.
std::wstring W(std::initializer_list<wchar_t> units) {
    return std::wstring(units);
}

// Some results are easy to break. A failed escape gives back all it looked at, line feed included,
// so "\U+0", a line feed and "041" come out unchanged. The character after a lone CR is still
// examined, so an escape there works. In code page 932 a 0x5C that is a second byte starts no
// escape. Input cut short differs: UTF-8 gives U+FFFD, while half a UTF-16 unit or a lone Japanese
// lead byte gives nothing. A wrong second byte in UTF-8 is used up with its lead and gives a zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLines,
    testing::Values(
        ReadCase{"Empty", kAnsi, "", L""}, ReadCase{"NoFinalLineFeed", kAnsi, "A\n\nB", L"A\n\nB"},
        ReadCase{"FinalLineFeed", kAnsi, "A\n", L"A\n"},
        ReadCase{"EscapeLowerDigits", kAnsi, "x\\U+00e9y", L"x\u00E9y"},
        ReadCase{"EscapeLowerLetter", kAnsi, "\\u+20AC", L"\u20AC"},
        ReadCase{"EscapeNotHex", kAnsi, "\\U+12G4", L"\\U+12G4"},
        ReadCase{"EscapeWithM", kAnsi, "\\M+00E9x!", L"\\M+00E9x!"},
        ReadCase{"EscapeOfLineFeed", kAnsi, "a\\U+000Ab", L"a\nb"},
        ReadCase{"EscapeOfZero", kAnsi, "a\\U+0000b", W({L'a', 0, L'b'})},
        ReadCase{"BackslashLast", kAnsi, "ab\\", L"ab\\"},
        ReadCase{"EscapeCutByEnd", kAnsi, "\\U+00", L"\\U+00"},
        ReadCase{"EscapeCutByLine", kAnsi, "\\U+0\n041", L"\\U+0\n041"},
        ReadCase{"DoubleBackslash", kAnsi, "\\\\U+0041", L"\\A"},
        ReadCase{"EscapesOff", kAnsiPlain, "\\U+00E9", L"\\U+00E9"},
        ReadCase{"EscapesNotInUtf8", kUtf8, "\\U+00E9", L"\\U+00E9"},
        ReadCase{"EscapesNotInUtf16", kUtf16LE,
                 std::string("\\\0U\0+\0"
                             "0\0"
                             "0\0E\0"
                             "9\0",
                             14),
                 L"\\U+00E9"},
        ReadCase{"AnsiHighBytes", kAnsi, "caf\xE9 \x80", L"caf\u00E9 \u20AC"},
        ReadCase{"NulBytes", kAnsi, std::string("a\0b", 3), W({L'a', 0, L'b'})},
        ReadCase{"OwnCrLf", kAnsiCrLf, "A\r\nB", L"A\nB"},
        ReadCase{"OwnCrLfLoneCr", kAnsiCrLf, "A\rB\n", L"A\rB\n"},
        ReadCase{"OwnCrLfCrLast", kAnsiCrLf, "A\r", L"A\r"},
        ReadCase{"OwnCrLfCrThenEscape", kAnsiCrLf, "\r\\U+0041", L"\rA"},
        ReadCase{"TextModeCrLf", kAnsi, "A\r\nB\r\n", L"A\nB\n"},
        ReadCase{"TextModeLoneCr", kAnsi, "A\rB", L"A\rB"},
        ReadCase{"BinaryKeepsCr", Binary(kAnsi), "A\r\nB", L"A\r\nB"},
        ReadCase{"Utf8ByteOrderMark", kUtf8,
                 "\xEF\xBB\xBF"
                 "A",
                 L"\uFEFF"
                 L"A"},
        ReadCase{"Utf8TwoAndThree", kUtf8, "\xC3\xA9\xE4\xB8\xAD", L"\u00E9\u4E2D"},
        ReadCase{"Utf8FourBytesPair", kUtf8, "\xF0\x9F\x98\x80!", W({0xD83D, 0xDE00, L'!'})},
        ReadCase{"Utf8CutShortByEnd", kUtf8, "A\xE4\xB8", L"A\uFFFD"},
        ReadCase{"Utf8FourCutShort", kUtf8, "A\xF0\x9F", L"A\uFFFD"},
        ReadCase{"Utf8StrayContinuation", kUtf8,
                 "\x80"
                 "A",
                 L"\uFFFD"
                 L"A"},
        ReadCase{"Utf8BadSecondByte", kUtf8,
                 "\xC3"
                 "AB",
                 W({0, L'B'})},
        ReadCase{"Utf8CrLfOwn", Binary({encodingUtf8, true, true}), "A\r\nB", L"A\nB"},
        ReadCase{"Utf16LE", kUtf16LE, std::string("A\0\n\0B\0", 6), L"A\nB"},
        ReadCase{"Utf16BE", kUtf16BE, std::string("\0A\0\n\0B", 6), L"A\nB"},
        ReadCase{"Utf16OddByte", kUtf16LE, std::string("A\0B", 3), L"A"},
        ReadCase{"Utf16CrLfOwn", kUtf16LECrLf, std::string("A\0\r\0\n\0B\0", 8), L"A\nB"},
        ReadCase{"Utf16LoneCr", kUtf16LECrLf, std::string("\r\0X\0", 4), L"\rX"},
        ReadCase{"Utf16CrThenOdd", kUtf16LECrLf, std::string("\r\0X", 3), L"\r"},
        ReadCase{"Utf16CrWithoutOwn", kUtf16LE, std::string("\r\0\n\0", 4), L"\r\n"},
        ReadCase{"JapaneseLeadBytes", kJapanese, "\x82\xA0\xB1\x83\x5C", L"\u3042\uFF71\u30BD"},
        ReadCase{"JapaneseTrailBackslash", kJapanese, "\x83\x5CU+0041", L"\u30BDU+0041"},
        ReadCase{"JapaneseLeadCutByEnd", kJapanese, "A\x82", L"A"},
        ReadCase{"JapaneseEscape", kJapanese, "\\U+00E9\x82\xA0", L"\u00E9\u3042"},
        ReadCase{"AnsiWhenAnsiIsUtf8", kAnsiUtf8, "caf\xC3\xA9 \\U+4E2D", L"caf\u00E9 \u4E2D"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(IxCStdioFileRead, BufferReaderKeepsToItsSize) {
    TempFolder folder;
    folder.Write("f", "abcd\n");
    IxCStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    // The size counts the terminator. With 0 there is no room even for that, so the buffer is not
    // touched.
    EXPECT_EQ(file.ReadString(buffer, 0), nullptr);
    EXPECT_EQ(buffer[0], L'x');
    // With 1 only the terminator fits. Null here does not mean the end of the file, and nothing is
    // used up: the next read still begins with a.
    EXPECT_EQ(file.ReadString(buffer, 1), nullptr);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(file.ReadString(buffer, 3), buffer);
    EXPECT_EQ(std::wstring(buffer), L"ab");
    EXPECT_EQ(file.ReadString(buffer, 4), buffer);
    // This overload keeps the line feed, which takes up one of the three places.
    EXPECT_EQ(std::wstring(buffer), L"cd\n");
    EXPECT_EQ(file.ReadString(buffer, 4), nullptr);
}

TEST(IxCStdioFileRead, GivesTheSecondHalfOfAPairWhereItBelongs) {
    TempFolder folder;
    folder.Write("f", "\xF0\x9F\x98\x80"
                      "A");
    IxCStdioFile file;
    file.SetEncoding(encodingUtf8);
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    // Room for one character and the terminator, so the two halves of the pair have to come from
    // separate calls, and the file object must hold the second in between.
    wchar_t buffer[2];
    ASSERT_EQ(file.ReadString(buffer, 2), buffer);
    EXPECT_EQ(buffer[0], 0xD83D);
    ASSERT_EQ(file.ReadString(buffer, 2), buffer);
    EXPECT_EQ(buffer[0], 0xDE00);
    // After a seek the half left over from a read belongs to nothing.
    file.Seek(0, CFile::begin);
    // This leaves 0xDE00 waiting. Had the next seek kept it, the last read would give that instead
    // of 0xD83D.
    ASSERT_EQ(file.ReadString(buffer, 2), buffer);
    file.Seek(0, CFile::begin);
    ASSERT_EQ(file.ReadString(buffer, 2), buffer);
    EXPECT_EQ(buffer[0], 0xD83D);
}

TEST(IxCStdioFileRead, ReadsALineOfMegabytes) {
    TempFolder folder;
    const std::string line(3 * 1024 * 1024, 'z');
    folder.Write("f", line + "\\U+0041\r\nend");
    IxCStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    CString text;
    ASSERT_TRUE(file.ReadString(text));
    // The 3,145,728 letters plus one: the seven characters of the escape become a single A, and
    // the CR LF is not part of the line.
    EXPECT_EQ(text.GetLength(), static_cast<int>(line.size()) + 1);
    EXPECT_EQ(text[text.GetLength() - 1], L'A');
    ASSERT_TRUE(file.ReadString(text));
    EXPECT_EQ(text, CString(L"end"));
}

TEST(IxCStdioFileRead, LetsTheFileExceptionThrough) {
    IxCStdioFile file;
    CString line;
    try {
        // No file was opened, so the read has to throw rather than return FALSE as it does at the
        // end of a file.
        file.ReadString(line);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::invalidFile);
        // MFC throws a pointer to an exception object, and whoever catches it without passing it
        // on has to delete it.
        e->Delete();
    }
}

TEST(IxCStdioFileRead, KeepsTheRuntimeClassOfItsBase) {
    IxCStdioFile file;
    // The class declares no runtime class of its own, so a check by runtime class sees a
    // CStdioFile.
    EXPECT_EQ(file.GetRuntimeClass(), RUNTIME_CLASS(CStdioFile));
    // An unknown encoding is refused and the setting in force stays as it was.
    EXPECT_FALSE(file.SetEncoding(5));
    EXPECT_EQ(file.GetEncoding(), encodingAnsi);
}

} // namespace
