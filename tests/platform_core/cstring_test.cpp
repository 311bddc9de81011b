/*
 * Exercises CString trimming, slicing, searching, case folding, direct buffer access and
 * formatting, mostly at the edges: positions out of range, empty search text and arguments of the
 * wrong kind.
 */
#include "afx/cstring.h"

#include <gtest/gtest.h>

TEST(CString, TrimUsesPlatformWhiteSpace) {
    // The ideographic space U+3000 and the no-break space U+00A0 are trimmed like the ASCII
    // blanks.
    CString s(L" \t\r\n\x3000value\x00A0 \n");
    s.Trim();
    EXPECT_STREQ(s, L"value");
    CString blanks(L"   ");
    EXPECT_TRUE(blanks.Trim().IsEmpty());
}

TEST(CString, PiecesClampOutOfRangeArguments) {
    const CString s(L"abcdef");
    EXPECT_STREQ(s.Left(2), L"ab");
    EXPECT_STREQ(s.Left(99), L"abcdef");
    EXPECT_STREQ(s.Left(-1), L"");
    EXPECT_STREQ(s.Right(2), L"ef");
    EXPECT_STREQ(s.Mid(4), L"ef");
    EXPECT_STREQ(s.Mid(1, 2), L"bc");
    EXPECT_STREQ(s.Mid(10), L"");
    // A negative start becomes 0 and the count stays 2, so the result is not shortened.
    EXPECT_STREQ(s.Mid(-3, 2), L"ab");
    EXPECT_EQ(s.GetAt(6), L'\0');
}

TEST(CString, FindReplaceRemove) {
    CString s(L"a\\nb\\tc\\n");
    EXPECT_EQ(s.Find(L"\\n"), 1);
    EXPECT_EQ(s.Find(L'\\', 2), 4);
    EXPECT_EQ(s.Find(L'x'), -1);
    // The search text is a backslash and the letter n, two characters; each pair becomes a real
    // line break.
    EXPECT_EQ(s.Replace(L"\\n", L"\r\n"), 2);
    EXPECT_STREQ(s, L"a\r\nb\\tc\r\n");
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    CString q(L"\"a\"b\"");
    EXPECT_EQ(q.Remove(L'"'), 3);
    EXPECT_STREQ(q, L"ab");
}

TEST(CString, CaseBlindCompareAndUpper) {
    CString s(L"Drawing (viewport specific)");
    EXPECT_EQ(s.CompareNoCase(L"DRAWING (VIEWPORT SPECIFIC)"), 0);
    EXPECT_NE(s.CompareNoCase(L"DRAWING(VIEWPORT SPECIFIC)"), 0);
    CString e(L"svf\x00E9");
    EXPECT_STREQ(e.MakeUpper(), L"SVF\x00C9");
}

TEST(CString, BufferRoundTrip) {
    CString s(L"ab");
    wchar_t* buffer = s.GetBuffer(10);
    EXPECT_STREQ(buffer, L"ab");
    buffer[2] = L'c';
    buffer[3] = 0;
    // No length is passed, so it is taken from the terminator, which must be written first.
    s.ReleaseBuffer();
    EXPECT_STREQ(s, L"abc");
    EXPECT_EQ(s.GetLength(), 3);
}

TEST(CString, FormatChecksArguments) {
    CString s;
    s.Format(L"%s has %d items", CString(L"list"), 3);
    EXPECT_STREQ(s, L"list has 3 items");
    s.Format(L"%s", 5);
    EXPECT_STREQ(s, platform::kFormatMismatch);
}
