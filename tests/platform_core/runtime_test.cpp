#include "win/runtime.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(Runtime, Wtoi) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"45", 45},
        {L"45.9", 45},
        {L"  -12x", -12},
        {L"+7", 7},
        {L"On", 0},
        {L"", 0},
        {L"-", 0},
        {L"\t\n 3", 3},
        {L"99999999999", INT_MAX},
        {L"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(_wtoi(text), value) << std::wstring(text).size();
    }
}

TEST(Runtime, WcstokSplitsAndKeepsItsPlace) {
    wchar_t text[] = L" 1, 2,,3 4";
    wchar_t* context = nullptr;
    std::vector<std::wstring> pieces;
    for (wchar_t* t = wcstok_s(text, L" ,\n", &context); t != nullptr;
         t = wcstok_s(nullptr, L" ,\n", &context)) {
        pieces.emplace_back(t);
    }
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"1", L"2", L"3", L"4"}));
    // Another set of delimiters for the rest of the same text.
    wchar_t point[] = L"1,2,3,4";
    context = nullptr;
    EXPECT_STREQ(wcstok_s(point, L" ,\n", &context), L"1");
    EXPECT_STREQ(wcstok_s(nullptr, L" ,\n", &context), L"2");
    EXPECT_STREQ(wcstok_s(nullptr, L" \n", &context), L"3,4");
    EXPECT_EQ(wcstok_s(nullptr, L" \n", &context), nullptr);
    wchar_t empty[] = L"   ";
    context = nullptr;
    EXPECT_EQ(wcstok_s(empty, L" ", &context), nullptr);
}

TEST(Runtime, CaseBlindComparison) {
    EXPECT_EQ(_wcsicmp(L"DragMode", L"DRAGMODE"), 0);
    EXPECT_LT(_wcsicmp(L"abc", L"ABD"), 0);
    EXPECT_GT(_wcsicmp(L"abcd", L"ABC"), 0);
#ifdef _WIN32
    // The system's C runtime in its "C" locale folds only ASCII letters.
    EXPECT_NE(_wcsicmp(L"\x00E9t\x00E9", L"\x00C9T\x00C9"), 0);
#else
    EXPECT_EQ(_wcsicmp(L"\x00E9t\x00E9", L"\x00C9T\x00C9"), 0);
#endif
    EXPECT_EQ(_wcsnicmp(L"svfX", L"SVFy", 3), 0);
}

TEST(Runtime, CopiesAreCutAndTerminated) {
    wchar_t small[4];
#ifdef _WIN32
    // The system's C runtime refuses a copy that does not fit and leaves the target empty.
    EXPECT_NE(wcscpy_s(small, 4, L"abcdef"), 0);
    EXPECT_STREQ(small, L"");
#else
    wcscpy_s(small, 4, L"abcdef");
    EXPECT_STREQ(small, L"abc");
#endif
}
