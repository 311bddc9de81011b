// ApplyValue against the host's own variables: statuses, what is set, what a trial leaves.
#include "dialog/Korvel.h"
#include "module/ModuleEntry.h"

#include "zorn/sysvars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The browser's value conversion needs the resource library's words.
class ApplyValueTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before its first test, so the tests share one loaded library.
    // TearDownTestSuite undoes the two steps in reverse order.
    static void SetUpTestSuite() {
        platform::SetHostModuleFolder(KORVEL_BIN_DIR);
        resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
        ASSERT_NE(resourceLibrary, nullptr);
    }
    static void TearDownTestSuite() {
        FreeLibrary(resourceLibrary);
        resourceLibrary = nullptr;
        platform::SetHostModuleFolder(nullptr);
    }
    // The host's own form of the value, not the dialog's: strings come with their quotes, and the
    // angle typed as 90 reads 1.5707963267948966.
    static std::wstring Exact(const wchar_t* name) {
        return zorn::SysVars::Instance().ExactText(name);
    }
    // ASSERT_TRUE returns from this helper only, so the calling test runs on after a failure. The
    // message gives the length, not the text.
    static void SetExact(const wchar_t* name, const std::wstring& text) {
        ASSERT_TRUE(zorn::SysVars::Instance().FromText(name, text)) << text.size();
    }

    // Made anew for each test, so a changed lunits does not reach the next one. The host's
    // variables sit behind a single instance and do carry over.
    CKorvel dialog;
};

struct ApplyCase {
    const char* what;
    const wchar_t* name;
    int typeIndex;
    const wchar_t* before; // the host's exact text before
    const wchar_t* typed;
    int status;
    // Equal to `before` where the value is refused, and also where IX_RTNORM comes back with
    // nothing set, as for a type index out of range.
    const wchar_t* after; // the host's exact text after a set for good
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const ApplyCase& c, std::ostream* out) {
    *out << c.what;
}

class EachApply : public ApplyValueTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(EachApply, SetsForGoodOrNotAtAll) {
    const ApplyCase& c = GetParam();
    SetExact(c.name, c.before);
    // A copy, because ApplyValue trims the text it is given.
    CString text = c.typed;
    EXPECT_EQ(dialog.ApplyValue(text, c.typeIndex, c.name, FALSE), c.status);
    EXPECT_EQ(Exact(c.name), c.after);
    // A refusal leaves its code in ERRNO, which would otherwise outlast this test.
    SetExact(L"ERRNO", L"0");
}

// Runs the same table with TRUE as the last argument: the status must be the one of a set for
// good, but the variable must read as before even where the value was accepted.
TEST_P(EachApply, OnTrialLeavesTheOldValue) {
    const ApplyCase& c = GetParam();
    SetExact(c.name, c.before);
    CString text = c.typed;
    EXPECT_EQ(dialog.ApplyValue(text, c.typeIndex, c.name, TRUE), c.status);
    EXPECT_EQ(Exact(c.name), c.before);
    SetExact(L"ERRNO", L"0");
}

// Some values are chosen for what a careless conversion would make of them: -70000 cut to 16 bits
// would be -4464, an acceptable number, yet it must be refused. 70000 passes under the same type
// index 4 for another variable, so the range depends on the variable too. TREEMAX drops the
// fraction of -0.5 to give 0 and takes 2147483647, the largest signed 32-bit number, but not one
// more. The last argument makes `what` part of the test's name, so it must be unique and hold
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Values, EachApply,
    ::testing::Values(
        ApplyCase{"Point", L"SNAPUNIT", 0, L"10,10", L"2 ,3", IX_RTNORM, L"2,3"},
        ApplyCase{"PointOneCoordinate", L"SNAPUNIT", 0, L"10,10", L"2", IX_RTERROR, L"10,10"},
        ApplyCase{"PointNoNumber", L"SNAPUNIT", 0, L"10,10", L"2,x", IX_RTERROR, L"10,10"},
        ApplyCase{"PointRefusedByTheHost", L"SNAPUNIT", 0, L"10,10", L"0,1", IX_RTERROR, L"10,10"},
        ApplyCase{"Point3D", L"UCSORG", 1, L"0,0,0", L"1, 2 ,3", IX_RTNORM, L"1,2,3"},
        // Where commas separate the coordinates, blanks and line feeds do not.
        ApplyCase{"Point3DMixedSeparators", L"UCSORG", 1, L"0,0,0", L"1,2\n3", IX_RTERROR,
                  L"0,0,0"},
        ApplyCase{"Point3DThirdEndsAtBlanksOnly", L"UCSORG", 1, L"0,0,0", L"1,2,3,4", IX_RTERROR,
                  L"0,0,0"},
        ApplyCase{"Vector", L"UCSXDIR", 2, L"1,0,0", L"0 0 1", IX_RTNORM, L"0,0,1"},
        ApplyCase{"Real", L"USERR1", 5, L"0", L"-2.25", IX_RTNORM, L"-2.25"},
        ApplyCase{"RealNoNumber", L"USERR1", 5, L"1", L"2.5x", IX_RTERROR, L"1"},
        ApplyCase{"Short", L"USERI1", 4, L"0", L"-32768", IX_RTNORM, L"-32768"},
        ApplyCase{"ShortBeyond16Bits", L"USERI1", 4, L"0", L"-70000", IX_RTERROR, L"0"},
        ApplyCase{"ShortOutOfRange", L"LUPREC", 4, L"4", L"9", IX_RTERROR, L"4"},
        ApplyCase{"SwitchNumber", L"ORTHOMODE", 9, L"0", L"1", IX_RTNORM, L"1"},
        ApplyCase{"Long", L"SMOOTHMESHMAXFACE", 4, L"1000000", L"70000", IX_RTNORM, L"70000"},
        ApplyCase{"TreeMax", L"TREEMAX", 3, L"10", L"-0.5", IX_RTNORM, L"0"},
        ApplyCase{"TreeMaxLargest", L"TREEMAX", 3, L"10", L"2147483647", IX_RTNORM, L"2147483647"},
        ApplyCase{"TreeMaxBeyond", L"TREEMAX", 3, L"10", L"2147483648", IX_RTERROR, L"10"},
        ApplyCase{"AxisAngle", L"UCSAXISANG", 6, L"1", L"90", IX_RTNORM, L"1.5707963267948966"},
        ApplyCase{"DragModeWordAnyCase", L"DRAGMODE", 3, L"2", L"oN", IX_RTNORM, L"1"},
        ApplyCase{"DragModeNumberWithSign", L"DRAGMODE", 3, L"2", L"+0", IX_RTNORM, L"0"},
        ApplyCase{"DragModeNumberAndMore", L"DRAGMODE", 3, L"2", L"1x", IX_RTERROR, L"2"},
        ApplyCase{"DragModeOriginIsNoWord", L"DRAGMODE", 3, L"2", L"Origin", IX_RTERROR, L"2"},
        ApplyCase{"UcsIconOriginFromOff", L"UCSICON", 3, L"0", L"ORIGIN", IX_RTNORM, L"2"},
        ApplyCase{"UcsIconAutoIsNoWord", L"UCSICON", 3, L"1", L"Auto", IX_RTERROR, L"1"},
        ApplyCase{"NameInAnyCase", L"ucsicon", 3, L"0", L"origin", IX_RTNORM, L"2"},
        ApplyCase{"String", L"USERS1", 8, L"\"\"", L" a b ", IX_RTNORM, L"\"a b\""},
        ApplyCase{"Character", L"USERS1", 7, L"\"a\"", L"", IX_RTNORM, L"\"\""},
        ApplyCase{"EmptyBaseNotSet", L"PUCSBASE", 8, L"\"Top\"", L"  ", IX_RTNORM, L"\"Top\""},
        ApplyCase{"RealOfControlCharacters", L"USERR1", 5, L"1", L"\x01\x1b\x7f", IX_RTERROR, L"1"},
        ApplyCase{"PointOfControlCharacters", L"SNAPUNIT", 0, L"10,10", L"\x01,\x02", IX_RTERROR,
                  L"10,10"},
        ApplyCase{"StringBeyondTheCodePage", L"USERS1", 8, L"\"\"", L"\x65e5\x672c \xd83d\xde00",
                  IX_RTNORM, L"\"\\u65E5\\u672C \\uD83D\\uDE00\""},
        ApplyCase{"ReadOnly", L"WORLDUCS", 9, L"1", L"0", IX_RTERROR, L"1"},
        ApplyCase{"NoSuchType", L"USERI1", 10, L"3", L"5", IX_RTNORM, L"3"},
        ApplyCase{"NegativeType", L"USERI1", -1, L"3", L"5", IX_RTNORM, L"3"}),
    [](const auto& info) { return std::string(info.param.what); });

// The blanks, tab and line end around the text go, but the blank after the comma stays, although
// the point is read without it. The trimming reaches the caller's string even on trial.
TEST_F(ApplyValueTest, TrimsTheCallersTextAndNothingElse) {
    for (const wchar_t* typed : {L" \t 1, 2 \r\n", L"1, 2"}) {
        CString text = typed;
        EXPECT_EQ(dialog.ApplyValue(text, 0, L"SNAPUNIT", TRUE), IX_RTNORM);
        EXPECT_EQ(text.str(), L"1, 2");
    }
}

// The status is IX_RTERROR for all three, so only ERRNO tells the reasons apart. These are trials,
// which shows that the code stays although the variable's value is put back.
TEST_F(ApplyValueTest, ARefusalLeavesItsReasonInTheHost) {
    for (const auto& [name, typed, reason] :
         {std::tuple{L"LUPREC", L"12", L"22"}, std::tuple{L"POLARANG", L"0", L"21"},
          std::tuple{L"WORLDUCS", L"0", L"20"}}) {
        CString text = typed;
        EXPECT_EQ(dialog.ApplyValue(text, 4, name, TRUE), IX_RTERROR) << name;
        EXPECT_EQ(Exact(L"ERRNO"), reason) << name;
    }
    SetExact(L"ERRNO", L"0");
}

TEST_F(ApplyValueTest, UnitsOfTheDialogReadDistances) {
    // Set on the dialog, not in the host: with 4 the text is read as feet and inches, and 1'3" is
    // 12 + 3 = 15.
    dialog.lunits = 4;
    CString text = L"1'3\"";
    EXPECT_EQ(dialog.ApplyValue(text, 5, L"USERR1", FALSE), IX_RTNORM);
    EXPECT_EQ(Exact(L"USERR1"), L"15");
}

TEST_F(ApplyValueTest, AnyLengthOfTextIsTakenWhole) {
    const std::wstring longText(20000, L'w');
    CString text = longText.c_str();
    EXPECT_EQ(dialog.ApplyValue(text, 8, L"USERS1", FALSE), IX_RTNORM);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of 20000 letters on a
    // failure.
    EXPECT_TRUE(Exact(L"USERS1") == L"\"" + longText + L"\"");
    // The 400 blanks in front are trimmed, and the 400 zeros belong to the second number, which is
    // still 2. A buffer of fixed size could cut the text before that digit.
    CString point = (std::wstring(400, L' ') + L"1," + std::wstring(400, L'0') + L"2").c_str();
    EXPECT_EQ(dialog.ApplyValue(point, 0, L"SNAPUNIT", FALSE), IX_RTNORM);
    EXPECT_EQ(Exact(L"SNAPUNIT"), L"1,2");
}

TEST_F(ApplyValueTest, ATrialOfAStringGivesTheOldStringBack) {
    // The host's form has quotes while the typed text has none, so the old value must come back
    // with exactly one pair.
    SetExact(L"USERS2", L"\"old text\"");
    CString text = L"new text";
    EXPECT_EQ(dialog.ApplyValue(text, 8, L"USERS2", TRUE), IX_RTNORM);
    EXPECT_EQ(Exact(L"USERS2"), L"\"old text\"");
}

} // namespace
