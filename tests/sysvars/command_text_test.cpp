/*
 * Checks the two text sides of the variable table: Describe, which shows a value as text, and
 * ParseTyped, which turns typed text into a result buffer. The parse cases pass the buffer on to
 * Set and read the outcome with Describe, so one row follows a value all the way through. Every
 * case starts from a new table and thus from the defaults.
 */
#include "buffers.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace sysvars_test;

namespace {

struct DescribeCase {
    const wchar_t* name;
    const wchar_t* shown;
};

class DescribeTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, ShowsDefaults) {
    zorn::SysVars vars;
    EXPECT_EQ(vars.Describe(GetParam().name), GetParam().shown);
}

// Strings are shown in quotes, so an empty one gives two quotes, while an unknown name gives no
// text at all.
INSTANTIATE_TEST_SUITE_P(
    Defaults, DescribeTest,
    testing::Values(DescribeCase{L"LUNITS", L"2"}, DescribeCase{L"TEXTSIZE", L"2.5"},
                    DescribeCase{L"POLARANG", L"90"}, DescribeCase{L"SNAPUNIT", L"10,10"},
                    DescribeCase{L"UCSXDIR", L"1,0,0"}, DescribeCase{L"CLAYER", L"\"0\""},
                    DescribeCase{L"PUCSBASE", L"\"\""}, DescribeCase{L"TREEMAX", L"10000000"},
                    DescribeCase{L"NOSUCHVAR", L""}));

struct TypedCase {
    const wchar_t* name;
    const wchar_t* typed;
    int type;             // 0: not read
    const wchar_t* setAs; // Describe after the buffer is set, or null when Set refuses
};

class ParseTypedTest : public testing::TestWithParam<TypedCase> {};

// Reading and setting may fail separately. "9" is read as a short for LUNITS, but Set refuses it
// as out of range; "3.5" is not read, and the test ends there.
TEST_P(ParseTypedTest, ReadsCommandLineInput) {
    const TypedCase& c = GetParam();
    zorn::SysVars vars;
    ResultBuffer b;
    const bool read = vars.ParseTyped(c.name, c.typed, &b);
    ASSERT_EQ(read, c.type != 0);
    if (!read) {
        return;
    }
    EXPECT_EQ(b.type, c.type);
    const int status = vars.Set(c.name, b);
    if (c.setAs != nullptr) {
        EXPECT_EQ(status, IX_RTNORM);
        EXPECT_EQ(vars.Describe(c.name), c.setAs);
    } else {
        EXPECT_EQ(status, IX_RTERROR);
    }
    // The string belongs to the test whether or not Set took it, so it is freed on both paths.
    if (b.type == IX_RTSTR) {
        zorn::FreeHostString(b.text);
    }
}

// The typed number picks the buffer's type: 70000 does not fit a short, so OSMODE gets a long that
// Set then refuses, and 99999999999 does not fit a long either and is not read. Angles are in
// degrees unless a suffix says otherwise: 100g is 90 degrees. A 3D point may leave out its last
// number, which becomes 0. A lone quote has no partner and stays part of the text.
INSTANTIATE_TEST_SUITE_P(
    Input, ParseTypedTest,
    testing::Values(
        TypedCase{L"LUNITS", L" 3 ", IX_RTSHORT, L"3"},
        TypedCase{L"LUNITS", L"+4", IX_RTSHORT, L"4"},
        TypedCase{L"LUNITS", L"9", IX_RTSHORT, nullptr}, TypedCase{L"LUNITS", L"3.5", 0, nullptr},
        TypedCase{L"LUNITS", L"", 0, nullptr}, TypedCase{L"LUNITS", L"-", 0, nullptr},
        TypedCase{L"LUNITS", L"3 4", 0, nullptr},
        TypedCase{L"OSMODE", L"70000", IX_RTLONG, nullptr},
        TypedCase{L"OSMODE", L"99999999999", 0, nullptr},
        TypedCase{L"TREEMAX", L"123456", IX_RTLONG, L"123456"},
        TypedCase{L"TEXTSIZE", L"1e1", IX_RTREAL, L"10"},
        TypedCase{L"TEXTSIZE", L"7", IX_RTREAL, L"7"},
        TypedCase{L"TEXTSIZE", L"0", IX_RTREAL, nullptr},
        TypedCase{L"TEXTSIZE", L"1,5", 0, nullptr}, TypedCase{L"ANGBASE", L"90", IX_RTANG, L"90"},
        TypedCase{L"ANGBASE", L"45d", IX_RTANG, L"45"},
        TypedCase{L"ANGBASE", L"100g", IX_RTANG, L"90"}, TypedCase{L"ANGBASE", L"r", 0, nullptr},
        TypedCase{L"ANGBASE", L"1.5x", 0, nullptr},
        TypedCase{L"SNAPUNIT", L"5,7", IX_RTPOINT, L"5,7"},
        TypedCase{L"SNAPUNIT", L" 5 , 7 ", IX_RTPOINT, L"5,7"},
        TypedCase{L"SNAPUNIT", L"5,7,1", 0, nullptr}, TypedCase{L"SNAPUNIT", L"5", 0, nullptr},
        TypedCase{L"SNAPUNIT", L"a,b", 0, nullptr},
        TypedCase{L"SNAPUNIT", L"0,7", IX_RTPOINT, nullptr},
        TypedCase{L"UCSORG", L"1,2", IX_RT3DPOINT, L"1,2,0"},
        TypedCase{L"UCSORG", L"1, 2, -3.5", IX_RT3DPOINT, L"1,2,-3.5"},
        TypedCase{L"UCSORG", L"1,2,3,4", 0, nullptr},
        TypedCase{L"CLAYER", L"  Doors  ", IX_RTSTR, L"\"Doors\""},
        TypedCase{L"CLAYER", L"\"Walls 2\"", IX_RTSTR, L"\"Walls 2\""},
        TypedCase{L"USERS1", L"\"\"", IX_RTSTR, L"\"\""},
        TypedCase{L"USERS1", L"\"", IX_RTSTR, L"\"\"\""},
        TypedCase{L"PROJECTNAME", L".", IX_RTSTR, L"\"\""},
        TypedCase{L"DWGNAME", L"x.dwg", IX_RTSTR, nullptr},
        TypedCase{L"NOSUCHVAR", L"1", 0, nullptr}));

TEST(SysVarsParseTyped, AngleInRadiansIsTakenAsIs) {
    zorn::SysVars vars;
    ResultBuffer b;
    ASSERT_TRUE(vars.ParseTyped(L"SNAPANG", L"1.5r", &b));
    EXPECT_EQ(b.real, 1.5);
    ASSERT_TRUE(vars.ParseTyped(L"SNAPANG", L"90", &b));
    EXPECT_EQ(b.real, std::numbers::pi / 2);
    // A null buffer makes the parse fail even though the text is good.
    EXPECT_FALSE(vars.ParseTyped(L"SNAPANG", L"90", nullptr));
}

} // namespace
