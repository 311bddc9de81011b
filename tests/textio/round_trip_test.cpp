/*
 * Writes random wide text through IxCStdioFile under a chosen code page, line-end setting and file
 * type, reads it back and expects the same text. RandomText makes the input. As that text can by
 * chance hold a complete escape, which reading turns into a character, WithOwnEscapesRead makes
 * the same change to build the expected text. A case whose code page cannot be made active is
 * skipped.
 */
#include "scoped_code_page.h"
#include "wide_path.h"

#include "IxCStdioFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using korvel::test::TempFolder;

// Pieces of text that stress the escape: its own characters, line ends, characters that a
// code page has, lacks or has only as a best-fit substitute, and surrogate halves.
std::wstring RandomText(std::mt19937& random, std::size_t length) {
    // The repeated backslash makes it more likely than the other characters, and 'G' lies just
    // past the hex digits, so it spoils an escape that has begun well.
    const std::wstring alphabet = L"\\\\\\UuM+0123456789ABCDEFabcdefG \r\n\t";
    const std::pair<wchar_t, wchar_t> ranges[] = {
        {0x20, 0x7E},     {0x80, 0xFF},     {0x370, 0x3FF},   {0x400, 0x45F},
        {0x3041, 0x3093}, {0x4E00, 0x4F00}, {0xAC00, 0xAD00}, {0xFF01, 0xFF5E},
        {0xD800, 0xDBFF}, {0xDC00, 0xDFFF}, {0xFFF0, 0xFFFF}, {0x0001, 0x001F}};
    std::uniform_int_distribution<int> kind(0, 13);
    std::wstring text;
    // The escape's beginning adds three characters at once, so the result can pass length by two:
    // from 599 of 600 it ends at 602.
    while (text.size() < length) {
        const int k = kind(random);
        if (k < 2) {
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                               1)(random)];
        } else if (k == 13) {
            text += L"\\U+"; // an escape's beginning, with what follows left to chance
        } else {
            const auto [first, last] = ranges[k - 2];
            text += static_cast<wchar_t>(std::uniform_int_distribution<int>(first, last)(random));
        }
    }
    return text;
}

// Gives the value of a hex digit in either case, or -1 for other characters, which is how
// WithOwnEscapesRead finds where the digits stop.
int Hex(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    return -1;
}

// The text as reading gives it back: every escape that the text holds of its own becomes
// the character that it names.
std::wstring WithOwnEscapesRead(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape is seven characters long, so the last one, at i + 6, must exist before the
        // others are looked at.
        if (text[i] == L'\\' && i + 6 < text.size() &&
            (text[i + 1] == L'U' || text[i + 1] == L'u') && text[i + 2] == L'+') {
            int value = 0;
            std::size_t d = 3;
            for (; d < 7 && Hex(text[i + d]) >= 0; ++d) {
                value = value * 16 + Hex(text[i + d]);
            }
            // Four digits were found: "\U+0041" gives 0x41, 'A'. With "\U+004G" d stops at 6, and
            // the backslash is copied as it stands.
            if (d == 7) {
                out += static_cast<wchar_t>(value);
                // Together with the loop's own step this passes all seven characters. The new
                // character is not looked at again, so "\U+005CU+0041" gives "\U+0041" and not
                // 'A'.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::wstring ReadEverything(IxCStdioFile& file) {
    std::wstring text;
    std::vector<wchar_t> buffer(300);
    // A null result ends the loop. Pieces are joined with nothing between them, so the comparison
    // holds only if reading keeps the line ends in the buffer.
    while (LPTSTR got = file.ReadString(buffer.data(), static_cast<UINT>(buffer.size()))) {
        text += got; // the text holds no zero character
    }
    return text;
}

struct RoundTrip {
    UINT codePage;
    bool crlf;
    UINT type;
};

class AnsiRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(AnsiRoundTrip, GivesBackAnyTextButItsOwnEscapes) {
    const RoundTrip& r = GetParam();
    // Declared before the files, so the code page is still active when their destructors run.
    ScopedCodePage codePage(r.codePage);
    SKIP_UNLESS_ACTIVE(codePage);
    TempFolder folder;
    // The seed differs for each combination of parameters and is the same on each run, so a
    // failing round can be repeated: 1252 with CrLf and text gives 5011.
    std::mt19937 random(r.codePage * 4 + (r.crlf ? 2 : 0) + (r.type == CFile::typeText));
    for (int round = 0; round < 20; ++round) {
        const std::wstring text = RandomText(random, 600);
        {
            // The inner scope ends the writer before the same path is opened for reading, and
            // modeCreate empties what the previous round left.
            IxCStdioFile file;
            file.SetCrLf(r.crlf);
            ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(),
                                  CFile::modeCreate | CFile::modeWrite | r.type));
            // In pieces, so that pairs and escapes are cut between calls too.
            for (std::size_t at = 0; at < text.size(); at += 37) {
                file.WriteString(text.substr(at, 37).c_str());
            }
            file.Close();
        }
        IxCStdioFile file;
        file.SetCrLf(r.crlf);
        ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), r.type));
        const std::wstring back = ReadEverything(file);
        const std::wstring expected = WithOwnEscapesRead(text);
        ASSERT_EQ(back, expected) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, AnsiRoundTrip,
    testing::Values(RoundTrip{1252, false, CFile::typeText}, RoundTrip{1252, true, CFile::typeText},
                    RoundTrip{1252, true, CFile::typeBinary},
                    RoundTrip{1252, false, CFile::typeBinary},
                    RoundTrip{932, false, CFile::typeText}, RoundTrip{932, true, CFile::typeBinary},
                    RoundTrip{936, false, CFile::typeText}, RoundTrip{949, true, CFile::typeText},
                    RoundTrip{950, false, CFile::typeBinary},
                    RoundTrip{1251, false, CFile::typeText}, RoundTrip{874, true, CFile::typeText},
                    RoundTrip{CP_UTF8, false, CFile::typeText}),
    [](const testing::TestParamInfo<RoundTrip>& info) {
        // Suite names must be unique and hold only letters, digits and underscores, so the
        // parameters are spelled out as in "1252CrLfText".
        return std::to_string(info.param.codePage) + (info.param.crlf ? "CrLf" : "") +
               (info.param.type == CFile::typeText ? "Text" : "Binary");
    });

} // namespace
