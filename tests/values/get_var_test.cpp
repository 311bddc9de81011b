// The readers against the host's own variables, set through the host's interface.
#include "values/GetVar.h"

#include "zorn/unit_settings.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

int SetShort(const wchar_t* name, short value) {
    ResultBuffer buffer;
    buffer.type = IX_RTSHORT;
    buffer.shortValue = value;
    return ixedSetVar(name, &buffer);
}

// Reals and angles both travel in the buffer's real field, so the type has to be given; angles are
// in radians.
int SetReal(const wchar_t* name, short type, double value) {
    ResultBuffer buffer;
    buffer.type = type;
    buffer.real = value;
    return ixedSetVar(name, &buffer);
}

// The buffer's text pointer is not const, so a writable copy is passed, which lives until
// ixedSetVar has returned.
int SetText(const wchar_t* name, const std::wstring& value) {
    std::wstring copy = value;
    ResultBuffer buffer;
    buffer.type = IX_RTSTR;
    buffer.text = copy.data();
    return ixedSetVar(name, &buffer);
}

// Decimal units with two places and degrees without decimals, from the east counter-clockwise,
// so that the host's texts for reals and angles are known.
class Readers : public ::testing::Test {
protected:
    void SetUp() override {
        // What the host does at start: its formatting reads the host's own variables.
        zorn::units::SetVariableAccess({&ixedGetVar, &zorn_free});
        // These settings fix the expected texts further down: -2.9 reads -2.90, and an angle of
        // pi/2 reads 90.
        ASSERT_EQ(SetShort(L"LUNITS", 2), IX_RTNORM);
        ASSERT_EQ(SetShort(L"LUPREC", 2), IX_RTNORM);
        ASSERT_EQ(SetShort(L"AUNITS", 0), IX_RTNORM);
        ASSERT_EQ(SetShort(L"AUPREC", 0), IX_RTNORM);
        ASSERT_EQ(SetShort(L"ANGDIR", 0), IX_RTNORM);
        ASSERT_EQ(SetReal(L"ANGBASE", IX_RTANG, 0.0), IX_RTNORM);
    }
    // The access functions are global to the process, so they are removed for the tests that
    // follow.
    void TearDown() override { zorn::units::SetVariableAccess({}); }
};

// One variable and what the three readers give for it. An integer of -1 and a real of 0.0 are also
// what the readers return when the variable's type has no such value.
struct ReadCase {
    const char* what;
    const wchar_t* name;
    const wchar_t* text;
    int integer;
    double real;
};

class EveryReader : public Readers, public ::testing::WithParamInterface<ReadCase> {
protected:
    void SetUp() override {
        // This override replaces the base's SetUp, so the units have to be set by calling it here.
        Readers::SetUp();
        ASSERT_EQ(SetShort(L"USERI1", -3), IX_RTNORM);
        ASSERT_EQ(SetReal(L"USERR1", IX_RTREAL, 7.99), IX_RTNORM);
        ASSERT_EQ(SetReal(L"USERR2", IX_RTREAL, -2.9), IX_RTNORM);
        ASSERT_EQ(SetReal(L"USERR3", IX_RTREAL, 1e12), IX_RTNORM);
        ASSERT_EQ(SetReal(L"POLARANG", IX_RTANG, std::numbers::pi / 2), IX_RTNORM);
        ASSERT_EQ(SetText(L"USERS1", L"Layer 0"), IX_RTNORM);
        ResultBuffer treeMax;
        treeMax.type = IX_RTLONG;
        treeMax.longValue = 12345678;
        ASSERT_EQ(ixedSetVar(L"TREEMAX", &treeMax), IX_RTNORM);
    }
};

// Asks all three readers for the same variable, so a type that suits one reader also shows what
// the other two fall back to.
TEST_P(EveryReader, GivesTheValueByTheHostsType) {
    const ReadCase& c = GetParam();
    EXPECT_STREQ(GetVarText(c.name), c.text) << c.what;
    EXPECT_EQ(GetVarInt(c.name), c.integer) << c.what;
    EXPECT_DOUBLE_EQ(GetVarReal(c.name), c.real) << c.what;
}

// Reals are cut toward zero for the integer reader: -2.9 gives -2, where rounding down would give
// -3. 1e12 is above 2147483647 and gives -1. An angle has a text but no integer or real. A point
// has only the error text, while an unknown name gives an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryReader,
    ::testing::Values(ReadCase{"unknown variable", L"NOSUCHVARIABLE", L"", -1, 0.0},
                      ReadCase{"short", L"USERI1", L"-3", -3, -3.0},
                      ReadCase{"short, any case", L"useri1", L"-3", -3, -3.0},
                      ReadCase{"real truncated", L"USERR1", L"7.99", 7, 7.99},
                      ReadCase{"negative real toward zero", L"USERR2", L"-2.90", -2, -2.9},
                      ReadCase{"real beyond 32 bits", L"USERR3", L"1000000000000.00", -1, 1e12},
                      ReadCase{"long", L"TREEMAX", L"12345678", 12345678, 12345678.0},
                      ReadCase{"angle", L"POLARANG", L"90", -1, 0.0},
                      ReadCase{"string", L"USERS1", L"Layer 0", -1, 0.0},
                      ReadCase{"2D point", L"LIMMIN", L"Sysvar error", -1, 0.0},
                      ReadCase{"3D point", L"INSBASE", L"Sysvar error", -1, 0.0}));

struct LengthCase {
    std::size_t length;
    bool whole;
};

class StringLength : public Readers, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(StringLength, FitsTheSharedBufferOrIsRefused) {
    const LengthCase& c = GetParam();
    const std::wstring value(c.length, L'x');
    ASSERT_EQ(SetText(L"USERS2", value), IX_RTNORM);
    // Copied into a string of its own at once, because the returned pointer leads to a buffer that
    // the next read overwrites.
    const std::wstring text = GetVarText(L"USERS2");
    EXPECT_EQ(text, c.whole ? value : L"Sysvar error, string too long") << c.length;
}

// The rows sit on both sides of the limit: 4094 characters are returned whole, 4095 are replaced
// by the error text rather than cut short.
INSTANTIATE_TEST_SUITE_P(Cases, StringLength,
                         ::testing::Values(LengthCase{0, true}, LengthCase{4094, true},
                                           LengthCase{4095, false}, LengthCase{4096, false},
                                           LengthCase{100000, false}));

// A caller has to copy a text before the next read: the pointer got for USERS3 shows the value of
// USERS4 after the second call.
TEST_F(Readers, EveryTextLivesInTheOneSharedBuffer) {
    ASSERT_EQ(SetText(L"USERS3", L"first"), IX_RTNORM);
    ASSERT_EQ(SetText(L"USERS4", L"second"), IX_RTNORM);
    const LPCTSTR first = GetVarText(L"USERS3");
    const LPCTSTR second = GetVarText(L"USERS4");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, L"second");
    // A refused read empties the buffer before the host is asked.
    EXPECT_STREQ(GetVarText(L"NOSUCHVARIABLE"), L"");
    // Even for an unknown variable the pointer is the shared buffer's and not null.
    EXPECT_EQ(GetVarText(L"NOSUCHVARIABLE"), first);
}

} // namespace
