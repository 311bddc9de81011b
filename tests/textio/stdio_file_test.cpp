#include "wide_path.h"

#include "afx/stdio_file.h"
#include "win/runtime_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

namespace {

using korvel::test::TempFolder;

// Runs `action` and gives the cause of the CFileException it throws (-1 when none).
template <class F> int ThrownCause(F action) {
    try {
        action();
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

std::string ReadAll(CFile& file, UINT chunk) {
    std::string bytes;
    char buffer[64];
    for (;;) {
        const UINT got = file.Read(buffer, chunk);
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, got);
    }
}

struct ModeCase {
    std::string content;
    UINT type;
    std::string read; // what reading gives
};

class ReadMode : public testing::TestWithParam<ModeCase> {};

TEST_P(ReadMode, TranslatesLineEndsInTextModeOnly) {
    TempFolder folder;
    folder.Write("f", GetParam().content);
    for (UINT chunk : {1u, 2u, 64u}) {
        CStdioFile file;
        ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeRead | GetParam().type));
        EXPECT_EQ(ReadAll(file, chunk), GetParam().read) << "chunk " << chunk;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadMode,
                         testing::Values(ModeCase{"A\r\nB", CFile::typeText, "A\nB"},
                                         ModeCase{"A\r\nB", 0, "A\nB"}, // no type bit: text
                                         ModeCase{"A\rB\r", CFile::typeText, "A\rB\r"},
                                         ModeCase{"\r\r\n\n", CFile::typeText, "\r\n\n"},
                                         ModeCase{"A\r\nB", CFile::typeBinary, "A\r\nB"}));

TEST(StdioFile, JoinsACrLfSplitAcrossTheBuffer) {
    TempFolder folder;
    const std::string head(64 * 1024 - 1, 'x');
    folder.Write("f", head + "\r\ny");
    CStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    std::string bytes(70 * 1024, '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    EXPECT_EQ(bytes, head + "\ny");
}

TEST(StdioFile, WritesLineFeedsAsCrLfInTextMode) {
    TempFolder folder;
    for (const UINT type : {CFile::typeText, CFile::typeBinary}) {
        CStdioFile file;
        ASSERT_TRUE(
            file.Open(WidePath(folder, "f").c_str(), CFile::modeCreate | CFile::modeWrite | type));
        file.Write("A\nB\n", 4);
        file.Close();
        EXPECT_EQ(folder.Read("f"), type == CFile::typeText ? "A\r\nB\r\n" : "A\nB\n");
    }
}

TEST(StdioFile, CountsPositionsInFileBytes) {
    TempFolder folder;
    folder.Write("f", "A\r\nBC");
    CStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    char c = 0;
    file.Read(&c, 1);
    EXPECT_EQ(file.GetPosition(), 1u);
    file.Read(&c, 1);
    EXPECT_EQ(c, '\n');
    EXPECT_EQ(file.GetPosition(), 3u);
    // Between the CR and its LF the LF reads alone.
    EXPECT_EQ(file.Seek(-1, CFile::current), 2u);
    file.Read(&c, 1);
    EXPECT_EQ(c, '\n');
    EXPECT_EQ(file.Seek(0, CFile::begin), 0u);
    file.Read(&c, 1);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(file.Seek(-1, CFile::end), 4u);
    file.Read(&c, 1);
    EXPECT_EQ(c, 'C');
    EXPECT_EQ(file.Read(&c, 1), 0u);
    EXPECT_EQ(file.GetLength(), 5u);
}

TEST(StdioFile, WritesAtThePositionReadTo) {
    TempFolder folder;
    folder.Write("f", "abcdef");
    CStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeReadWrite | CFile::typeBinary));
    char two[2];
    file.Read(two, 2);
    file.Write("XY", 2);
    EXPECT_EQ(file.GetPosition(), 4u);
    file.Read(two, 2);
    EXPECT_EQ(std::string(two, 2), "ef");
    file.Close();
    EXPECT_EQ(folder.Read("f"), "abXYef");
}

struct OpenCase {
    const char* name;
    bool existing;
    UINT flags;
    bool opens;
    std::string content; // afterwards; "-" for no file
};

class OpenFlags : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenFlags, CreateTruncateOrKeep) {
    TempFolder folder;
    if (GetParam().existing) {
        folder.Write("f", "old");
    }
    {
        CStdioFile file;
        const BOOL opened = file.Open(WidePath(folder, "f").c_str(), GetParam().flags);
        EXPECT_EQ(opened != FALSE, GetParam().opens);
    }
    EXPECT_EQ(std::filesystem::exists(folder / "f") ? folder.Read("f") : "-", GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFlags,
    testing::Values(OpenCase{"CreateEmpties", true, CFile::modeCreate | CFile::modeWrite, true, ""},
                    OpenCase{"NoTruncateKeeps", true,
                             CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true,
                             "old"},
                    OpenCase{"CreateMakes", false, CFile::modeCreate | CFile::modeWrite, true, ""},
                    OpenCase{"WriteNeedsTheFile", false, CFile::modeWrite, false, "-"},
                    OpenCase{"ReadNeedsTheFile", false, CFile::typeText, false, "-"},
                    OpenCase{"WriteKeepsUntilWritten", true, CFile::modeWrite, true, "old"},
                    OpenCase{"BothAccessBits", true, 3, false, "old"},
                    OpenCase{"BothTypes", true, CFile::typeText | CFile::typeBinary, false, "old"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST(StdioFile, FillsTheCallersExceptionWhenItCannotOpen) {
    TempFolder folder;
    struct Case {
        std::wstring path;
        int cause;
    };
    const Case cases[] = {{WidePath(folder, "missing"), CFileException::fileNotFound},
                          {WidePath(folder, "no/such/folder"), CFileException::badPath},
                          {WidePath(folder, ""), CFileException::accessDenied},
                          {L"", CFileException::fileNotFound},
#ifdef _WIN32
                          // Windows names files with lone surrogate halves too.
                          {std::wstring{L'/', 0xD800, L'x'}, CFileException::fileNotFound}};
#else
                          {std::wstring{L'/', 0xD800, L'x'}, CFileException::badPath}};
#endif
    for (const Case& c : cases) {
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), CFile::typeText, &error));
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_strFileName, CString(c.path.c_str()));
        error.Delete(); // not the platform's: stays
        EXPECT_EQ(error.m_cause, c.cause);
    }
}

TEST(StdioFile, ThrowsOnMisuseAndErrors) {
    TempFolder folder;
    folder.Write("f", "data");
    CStdioFile file;
    char c = 0;
    EXPECT_EQ(ThrownCause([&] { file.Read(&c, 1); }), CFileException::invalidFile);
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    EXPECT_EQ(ThrownCause([&] { file.Write("x", 1); }), CFileException::accessDenied);
    EXPECT_EQ(ThrownCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    EXPECT_EQ(ThrownCause([&] { file.Seek(0, 7); }), CFileException::badSeek);
    EXPECT_EQ(ThrownCause([&] { file.Seek(2, CFile::begin); }), -1);
    file.Close();
    EXPECT_EQ(ThrownCause([&] { file.GetPosition(); }), CFileException::invalidFile);
}

TEST(StdioFile, ReportsAFullDiskAtTheFlushThatMeetsIt) {
    CStdioFile file;
    ASSERT_TRUE(file.Open(L"/dev/full", CFile::modeWrite | CFile::typeBinary));
    file.Write("abc", 3); // buffered
    EXPECT_EQ(ThrownCause([&] { file.Close(); }), CFileException::diskFull);
}

TEST(StdioFile, DestructorWritesWhatIsPending) {
    TempFolder folder;
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("kept\n", 5);
    }
    EXPECT_EQ(folder.Read("f"), "kept\r\n");
}

TEST(StdioFile, OpeningAgainClosesTheFirstFile) {
    TempFolder folder;
    folder.Write("a", "first");
    folder.Write("b", "second");
    CStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "a").c_str(), CFile::typeBinary));
    ASSERT_TRUE(file.Open(WidePath(folder, "b").c_str(), CFile::typeBinary));
    EXPECT_EQ(ReadAll(file, 64), "second");
    EXPECT_EQ(file.GetFilePath(), CString(WidePath(folder, "b").c_str()));
}

TEST(StdioFile, BaseStringOperationsUseTheActiveCodePage) {
    TempFolder folder;
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::modeCreate | CFile::modeWrite));
        file.WriteString(L"caf\u00E9\n\u4E2D\n");
        file.Close();
    }
    EXPECT_EQ(folder.Read("f"), "caf\xE9\r\n?\r\n");
    CStdioFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(), CFile::typeText));
    CString line;
    EXPECT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, CString(L"caf\u00E9"));
    wchar_t buffer[4];
    EXPECT_EQ(file.ReadString(buffer, 4), buffer);
    EXPECT_EQ(std::wstring(buffer), L"?\n");
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(file.ReadString(buffer, 4), nullptr);
}

TEST(File, ReadsAndWritesBinary) {
    TempFolder folder;
    CFile file;
    ASSERT_TRUE(file.Open(WidePath(folder, "f").c_str(),
                          CFile::modeCreate | CFile::modeReadWrite | CFile::typeText));
    file.Write("a\nb", 3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(file.Seek(1, CFile::begin), 1u);
    EXPECT_EQ(ReadAll(file, 2), "\nb");
    EXPECT_EQ(file.GetPosition(), 3u);
    EXPECT_EQ(ThrownCause([&] { file.Seek(0, 7); }), CFileException::badSeek);
    EXPECT_EQ(file.GetPosition(), 3u);
    file.Close();
    char c = 0;
    EXPECT_EQ(ThrownCause([&] { file.Read(&c, 1); }), CFileException::invalidFile);
    EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_FALSE(file.IsKindOf(RUNTIME_CLASS(CStdioFile)));
}

TEST(Wfsopen, OpensWithAShareFlagAndCreatesNothingOnFailure) {
    TempFolder folder;
    FILE* stream = _wfsopen(WidePath(folder, "f").c_str(), L"w", _SH_DENYNO);
    ASSERT_NE(stream, nullptr);
    std::fputs("x", stream);
    std::fclose(stream);
    EXPECT_EQ(folder.Read("f"), "x");

    errno = 0;
    EXPECT_EQ(_wfsopen(WidePath(folder, "f").c_str(), L"w", 0x99), nullptr);
#ifndef _WIN32
    // Wine's C runtime refuses the share flag without setting errno.
    EXPECT_EQ(errno, EINVAL);
#endif
    EXPECT_EQ(_wfsopen(WidePath(folder, "f").c_str(), L"q", _SH_DENYNO), nullptr);
    EXPECT_EQ(_wfsopen(WidePath(folder, "none/f").c_str(), L"w", _SH_DENYNO), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
    EXPECT_EQ(folder.Read("f"), "x"); // the refused opens left it alone
}

} // namespace
