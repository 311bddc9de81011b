/*
 * Checks how the variable table answers Set, Get, SetByHost and the questions about type, storage
 * and access, and how host strings are allocated and freed. Set reports a refusal twice, by its
 * status and by a code kept in ERRNO, and the tests read that code back through the table itself.
 * Since the code stays after later successes, tests that expect 0 start from a new table. Strings
 * from Get are owned by the caller, so each test that reads one directly frees it.
 */
#include "buffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

using namespace sysvars_test;

namespace {

constexpr double kPi = std::numbers::pi;
// Where wchar_t has 32 bits the second element lies above 0xFFFF; with 16 bits the cast keeps only
// 0xF600. The USERS1 case below expects the text to be refused either way.
const wchar_t kAstral[] = {L'a', static_cast<wchar_t>(0x1F600), L'\0'};

// The buffers hold bare pointers to their text. That works because the cases use string literals
// and a constant at namespace scope, which live as long as the program.
struct SetCase {
    const wchar_t* name;
    ResultBuffer value;
    int errnoCode;             // 0: accepted
    const wchar_t* describeAs; // the value afterwards, when accepted
};

class SetTest : public testing::TestWithParam<SetCase> {};

// A refused set must leave the value alone, so the description is taken before and after. The
// clock has to stand still for this, or the DATE and CDATE rows could differ by the time that
// passed in between. `describeAs` is not looked at for refusals and is null there.
TEST_P(SetTest, AcceptsOrRefusesWithReason) {
    const SetCase& c = GetParam();
    StillVars vars;
    const std::wstring before = vars.Describe(c.name);
    const int status = vars.Set(c.name, c.value);
    if (c.errnoCode == 0) {
        EXPECT_EQ(status, IX_RTNORM);
        EXPECT_EQ(Errno(vars), 0);
        EXPECT_EQ(vars.Describe(c.name), c.describeAs);
    } else {
        EXPECT_EQ(status, IX_RTERROR);
        EXPECT_EQ(Errno(vars), c.errnoCode);
        EXPECT_EQ(vars.Describe(c.name), before);
    }
}

// The codes in these rows are 20 for read-only, 21 for a zero that is not allowed, 22 for a value
// out of range, 23 for a type that does not fit and 24 for an unknown, empty or null name. A long
// sent to a short variable is judged by its value: OSMODE takes 100 and refuses 70000 with 22, not
// 23. A 2D variable drops the third coordinate, and a 3D one given a 2D point stores 0 there
// instead of the 999 in the buffer. ANGBASE takes radians but shows degrees, so pi / 2 reads 90,
// whereas UCSAXISANG shows its radians.
INSTANTIATE_TEST_SUITE_P(
    Values, SetTest,
    testing::Values(
        // ranges of integers, names in any case
        SetCase{L"LUNITS", Short(3), 0, L"3"}, SetCase{L"lunits", Short(5), 0, L"5"},
        SetCase{L"LuPrEc", Short(8), 0, L"8"}, SetCase{L"LUNITS", Short(0), 22, nullptr},
        SetCase{L"LUNITS", Short(6), 22, nullptr}, SetCase{L"LUPREC", Short(9), 22, nullptr},
        SetCase{L"DRAGMODE", Short(2), 0, L"2"}, SetCase{L"DRAGMODE", Short(3), 22, nullptr},
        SetCase{L"UCSICON", Short(3), 0, L"3"}, SetCase{L"UCSICON", Short(-1), 22, nullptr},
        SetCase{L"RE-INIT", Short(31), 0, L"31"}, SetCase{L"re-init", Short(32), 22, nullptr},
        SetCase{L"ERRNO", Short(0), 0, L"0"},
        // lists of values
        SetCase{L"PDMODE", Short(35), 0, L"35"}, SetCase{L"PDMODE", Short(5), 22, nullptr},
        SetCase{L"CELWEIGHT", Short(-2), 0, L"-2"}, SetCase{L"CELWEIGHT", Short(7), 22, nullptr},
        // zero not allowed, before range
        SetCase{L"TEXTSIZE", Real(0.0), 21, nullptr}, SetCase{L"TEXTSIZE", Real(-1.0), 22, nullptr},
        SetCase{L"TEXTSIZE", Real(3.5), 0, L"3.5"}, SetCase{L"DIMLFAC", Real(-2.0), 0, L"-2"},
        SetCase{L"DIMLFAC", Real(0.0), 21, nullptr}, SetCase{L"SPLINESEGS", Short(0), 21, nullptr},
        SetCase{L"SPLINESEGS", Short(-8), 0, L"-8"}, SetCase{L"GRIDMAJOR", Short(0), 21, nullptr},
        SetCase{L"GRIDMAJOR", Short(101), 22, nullptr},
        // compatible types
        SetCase{L"TEXTSIZE", Short(3), 0, L"3"}, SetCase{L"TEXTSIZE", Long(4), 0, L"4"},
        SetCase{L"TEXTSIZE", Angle(1.5), 0, L"1.5"}, SetCase{L"ANGBASE", Real(kPi / 2), 0, L"90"},
        SetCase{L"ANGBASE", Short(0), 0, L"0"}, SetCase{L"TREEMAX", Short(5), 0, L"5"},
        SetCase{L"TREEMAX", Long(20000000), 0, L"20000000"},
        SetCase{L"OSMODE", Long(100), 0, L"100"}, SetCase{L"OSMODE", Long(70000), 22, nullptr},
        SetCase{L"SNAPUNIT", Point(5, 6, 7), 0, L"5,6"},
        SetCase{L"UCSORG", Point2(1, 2), 0, L"1,2,0"},
        // types that do not fit
        SetCase{L"LUNITS", Real(2.0), 23, nullptr}, SetCase{L"TEXTSIZE", Text(L"3"), 23, nullptr},
        SetCase{L"CLAYER", Short(1), 23, nullptr}, SetCase{L"CLAYER", Text(nullptr), 23, nullptr},
        SetCase{L"SNAPUNIT", Real(1.0), 23, nullptr},
        SetCase{L"LUNITS", Real(1.0, IX_RTENAME), 23, nullptr},
        // numbers that are not finite
        SetCase{L"TEXTSIZE", Real(std::numeric_limits<double>::quiet_NaN()), 22, nullptr},
        SetCase{L"ELEVATION", Real(std::numeric_limits<double>::infinity()), 22, nullptr},
        SetCase{L"LIMMAX", Point2(std::numeric_limits<double>::infinity(), 1), 22, nullptr},
        // points
        SetCase{L"SNAPUNIT", Point2(0, 10), 21, nullptr},
        SetCase{L"SNAPUNIT", Point2(-1, 10), 22, nullptr},
        SetCase{L"GRIDUNIT", Point2(0, 0), 0, L"0,0"},
        SetCase{L"UCSXDIR", Point(0, 0, 0), 21, nullptr},
        SetCase{L"UCSXDIR", Point(0, 0, 2), 0, L"0,0,2"},
        // the UCS axis angle is a real in radians, above 0 and up to a right angle
        SetCase{L"UCSAXISANG", Real(kPi / 4), 0, L"0.7853981633974483"},
        SetCase{L"UCSAXISANG", Real(0.0), 21, nullptr},
        SetCase{L"UCSAXISANG", Real(-0.1), 22, nullptr},
        SetCase{L"UCSAXISANG", Real(2.0), 22, nullptr},
        SetCase{L"SMOOTHMESHMAXFACE", Long(16000001), 22, nullptr},
        SetCase{L"SMOOTHMESHMAXFACE", Long(16000000), 0, L"16000000"},
        // text
        SetCase{L"CLAYER", Text(L"Walls"), 0, L"\"Walls\""},
        SetCase{L"CLAYER", Text(L""), 22, nullptr}, SetCase{L"DIMDSEP", Text(L"."), 0, L"\".\""},
        SetCase{L"DIMDSEP", Text(L".."), 22, nullptr}, SetCase{L"USERS1", Text(L""), 0, L"\"\""},
        SetCase{L"USERS1", Text(kAstral), 22, nullptr},
        SetCase{L"PROJECTNAME", Text(L"."), 0, L"\"\""},
        SetCase{L"CLAYER", Text(L"."), 0, L"\".\""},
        // read-only and unknown
        SetCase{L"DWGNAME", Text(L"x.dwg"), 20, nullptr}, SetCase{L"DATE", Real(1.0), 20, nullptr},
        SetCase{L"CDATE", Short(1), 20, nullptr}, SetCase{L"NOSUCHVAR", Short(1), 24, nullptr},
        SetCase{L"", Short(1), 24, nullptr}, SetCase{nullptr, Short(1), 24, nullptr}));

struct GetCase {
    const wchar_t* name;
    int type;
};

class GetTest : public testing::TestWithParam<GetCase> {};

// The type comes from the variable and not from the caller, and TypeOf must agree with what Get
// writes. TypeOf returns an optional, so an empty one also fails the comparison.
TEST_P(GetTest, GivesTheVariablesOwnType) {
    zorn::SysVars vars;
    ResultBuffer b;
    ASSERT_EQ(vars.Get(GetParam().name, &b), IX_RTNORM);
    EXPECT_EQ(b.type, GetParam().type);
    EXPECT_EQ(vars.TypeOf(GetParam().name), GetParam().type);
    if (b.type == IX_RTSTR) {
        zorn::FreeHostString(b.text);
    }
}

// One variable for each host type, with UCSAXISANG added as an angle that is kept as a plain real.
INSTANTIATE_TEST_SUITE_P(
    Types, GetTest,
    testing::Values(GetCase{L"LUNITS", IX_RTSHORT}, GetCase{L"TEXTSIZE", IX_RTREAL},
                    GetCase{L"ANGBASE", IX_RTANG}, GetCase{L"LIMMAX", IX_RTPOINT},
                    GetCase{L"UCSORG", IX_RT3DPOINT}, GetCase{L"CLAYER", IX_RTSTR},
                    GetCase{L"TREEMAX", IX_RTLONG}, GetCase{L"UCSAXISANG", IX_RTREAL}));

TEST(SysVarsGet, GivesDefaultsOfEachType) {
    zorn::SysVars vars;
    // One buffer serves all the reads here, which is fine for numbers and points as they own
    // nothing. Strings go through GetText, which frees its copy.
    ResultBuffer b;
    vars.Get(L"LIMMAX", &b);
    EXPECT_EQ(b.point[0], 420.0);
    EXPECT_EQ(b.point[1], 297.0);
    // Get fills the third element of a 2D point with 0.
    EXPECT_EQ(b.point[2], 0.0);
    vars.Get(L"UCSYDIR", &b);
    EXPECT_EQ((std::array{b.point[0], b.point[1], b.point[2]}), (std::array{0.0, 1.0, 0.0}));
    vars.Get(L"SMOOTHMESHMAXFACE", &b);
    EXPECT_EQ(b.longValue, 1000000);
    vars.Get(L"UCSAXISANG", &b);
    EXPECT_EQ(b.real, kPi / 2);
    EXPECT_EQ(GetText(vars, L"DWGNAME"), L"Drawing1.dwg");
    EXPECT_EQ(GetText(vars, L"UCSBASE"), L"World");
}

TEST(SysVarsGet, UnknownNameFailsAndLeavesErrno) {
    zorn::SysVars vars;
    // LUNITS ends at 5, so this refused set puts 22 into ERRNO. The failed reads that follow must
    // leave it there; an unknown name in Set, by contrast, records 24.
    vars.Set(L"LUNITS", Short(9));
    ResultBuffer b;
    EXPECT_EQ(vars.Get(L"NOSUCHVAR", &b), IX_RTERROR);
    EXPECT_EQ(vars.Get(nullptr, &b), IX_RTERROR);
    EXPECT_EQ(vars.Get(L"LUNITS", nullptr), IX_RTERROR);
    EXPECT_EQ(Errno(vars), 22);
}

// Two reads must give two separate strings. Writing into the first changes neither the second nor
// the table's own value, and both are the caller's to free.
TEST(SysVarsGet, StringIsAFreshHostCopy) {
    zorn::SysVars vars;
    ResultBuffer first;
    ResultBuffer second;
    ASSERT_EQ(vars.Get(L"TEXTSTYLE", &first), IX_RTNORM);
    ASSERT_EQ(vars.Get(L"textstyle", &second), IX_RTNORM);
    EXPECT_NE(first.text, second.text);
    first.text[0] = L'X';
    EXPECT_EQ(std::wstring(second.text), L"Standard");
    EXPECT_EQ(GetText(vars, L"TEXTSTYLE"), L"Standard");
    zorn::FreeHostString(first.text);
    zorn::FreeHostString(second.text);
}

// The array is changed after the set, so the old text can only come from a copy that the table
// made. Callers may thus reuse or free their text once Set returns.
TEST(SysVarsSet, CopiesTheCallersText) {
    zorn::SysVars vars;
    wchar_t layer[] = L"Doors";
    ASSERT_EQ(vars.Set(L"CLAYER", Text(layer)), IX_RTNORM);
    layer[0] = L'F';
    EXPECT_EQ(GetText(vars, L"CLAYER"), L"Doors");
}

// An accepted set does not clear the code: after LUNITS succeeds, ERRNO still says 20. Only
// setting ERRNO to 0 resets it here, and a refused set of ERRNO itself records its own code, 23
// for text.
TEST(SysVarsSet, ErrnoStaysUntilReset) {
    zorn::SysVars vars;
    vars.Set(L"DWGPREFIX", Text(L"/tmp/"));
    EXPECT_EQ(Errno(vars), 20);
    EXPECT_EQ(vars.Set(L"LUNITS", Short(4)), IX_RTNORM);
    EXPECT_EQ(Errno(vars), 20);
    EXPECT_EQ(vars.Set(L"ERRNO", Short(0)), IX_RTNORM);
    EXPECT_EQ(Errno(vars), 0);
    vars.Set(L"ERRNO", Text(L"x"));
    EXPECT_EQ(Errno(vars), 23);
}

// Whatever Get gives can go back to Set unchanged, for every variable a user may set.
TEST(SysVarsSet, TakesBackEveryValueThatGetGives) {
    zorn::SysVars vars;
    for (const std::wstring& name : vars.Names()) {
        if (vars.IsReadOnly(name.c_str())) {
            continue;
        }
        ResultBuffer b;
        ASSERT_EQ(vars.Get(name.c_str(), &b), IX_RTNORM) << name;
        // Also shows that every default lies within its own variable's limits. The string can be
        // freed right after this, as Set keeps a copy.
        EXPECT_EQ(vars.Set(name.c_str(), b), IX_RTNORM) << name;
        if (b.type == IX_RTSTR) {
            zorn::FreeHostString(b.text);
        }
    }
}

// Type and range are still checked, so a short for DWGNAME and 0 for LUNITS fail. DATE fails even
// with a fitting real, since its value is worked out from the clock at each read. Refusals on this
// path are told by the return value alone and leave ERRNO at 0.
TEST(SysVarsSetByHost, SkipsOnlyTheReadOnlyCheck) {
    zorn::SysVars vars;
    EXPECT_TRUE(vars.SetByHost(L"dwgname", Text(L"Plan.dwg")));
    EXPECT_EQ(GetText(vars, L"DWGNAME"), L"Plan.dwg");
    EXPECT_TRUE(vars.SetByHost(L"EXTMIN", Point(1, 2, 3)));
    EXPECT_EQ(vars.Describe(L"EXTMIN"), L"1,2,3");
    EXPECT_FALSE(vars.SetByHost(L"DWGNAME", Short(1)));
    EXPECT_FALSE(vars.SetByHost(L"LUNITS", Short(0)));
    EXPECT_FALSE(vars.SetByHost(L"DATE", Real(2451545.0)));
    EXPECT_FALSE(vars.SetByHost(L"NOSUCHVAR", Short(1)));
    EXPECT_EQ(Errno(vars), 0);
}

TEST(SysVarsTable, DescribesEveryVariable) {
    zorn::SysVars vars;
    const std::vector<std::wstring> names = vars.Names();
    EXPECT_GE(names.size(), 150u);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size());
    std::set<int> types;
    std::set<zorn::Storage> storages;
    for (const std::wstring& name : names) {
        ASSERT_TRUE(vars.Exists(name.c_str()));
        // value() throws for a missing type, so a name without one fails the test instead of being
        // skipped.
        types.insert(vars.TypeOf(name.c_str()).value());
        storages.insert(vars.StorageOf(name.c_str()).value());
        EXPECT_FALSE(vars.Describe(name.c_str()).empty()) << name;
    }
    // The table as a whole must use all seven host types, and the next check wants all four kinds
    // of storage. Dropping the last variable of a kind therefore fails here.
    EXPECT_EQ(types, (std::set<int>{IX_RTREAL, IX_RTPOINT, IX_RTSHORT, IX_RTANG, IX_RTSTR,
                                    IX_RT3DPOINT, IX_RTLONG}));
    EXPECT_EQ(storages.size(), 4u);
    EXPECT_FALSE(vars.Exists(L"NOSUCHVAR"));
    EXPECT_FALSE(vars.StorageOf(L"NOSUCHVAR").has_value());
    EXPECT_FALSE(vars.TypeOf(L"NOSUCHVAR").has_value());
    // An unknown name counts as not read-only, so false from IsReadOnly does not mean that the
    // variable exists; Exists answers that.
    EXPECT_FALSE(vars.IsReadOnly(L"NOSUCHVAR"));
}

// Some names are in lower case on purpose, as these lookups ignore case just as Set and Get do.
TEST(SysVarsTable, StorageAndAccessOfNamedVariables) {
    zorn::SysVars vars;
    EXPECT_EQ(vars.StorageOf(L"lunits"), zorn::Storage::Drawing);
    EXPECT_EQ(vars.StorageOf(L"UCSICON"), zorn::Storage::Viewport);
    EXPECT_EQ(vars.StorageOf(L"ERRNO"), zorn::Storage::NotSaved);
    EXPECT_EQ(vars.StorageOf(L"FILEDIA"), zorn::Storage::Registry);
    EXPECT_TRUE(vars.IsReadOnly(L"DWGPREFIX"));
    EXPECT_TRUE(vars.IsReadOnly(L"cdate"));
    EXPECT_FALSE(vars.IsReadOnly(L"ERRNO"));
    EXPECT_FALSE(vars.IsReadOnly(L"RE-INIT"));
}

// A null source gives an empty string of its own, not null, so the caller can read the result
// without a check and still has to free it. Freeing null is allowed and does nothing.
TEST(HostString, CopiesAndFrees) {
    wchar_t* copy = zorn::AllocHostString(L"abc");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::wstring(copy), L"abc");
    zorn::FreeHostString(copy);
    wchar_t* empty = zorn::AllocHostString(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], L'\0');
    zorn::FreeHostString(empty);
    zorn::FreeHostString(nullptr);
}

} // namespace
