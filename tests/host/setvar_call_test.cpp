/*
 * Feeds single lines to ParseSetvarCall, which gives back a variant: a SetvarCall with a name and
 * a typed value, or the unsigned text id of the reason for refusing the line. One table of
 * accepted lines and one of refused lines drive the two parameterised suites, and each test
 * asserts which alternative is held before it reads it. The last test passes parsed values on to
 * ToResultBuffer and checks the type code chosen for each.
 */
#include "setvar_call.h"
#include "zorn/host_text_ids.h"

#include <gtest/gtest.h>

namespace {

using Kind = zorn::ScriptValue::Kind;
namespace text = zorn::text;

// Only the fields that belong to the row's kind are compared. The others are fillers, so value may
// be null in a Number or Point row.
struct Good {
    const wchar_t* line;
    const wchar_t* name;
    Kind kind;
    double number;        // Kind::Number
    bool integral;        // Kind::Number
    const wchar_t* value; // Kind::String
    std::vector<double> point;
};

class SetvarCallGood : public testing::TestWithParam<Good> {};

TEST_P(SetvarCallGood, Reads) {
    const Good& c = GetParam();
    const auto parsed = zorn::ParseSetvarCall(c.line);
    ASSERT_TRUE(std::holds_alternative<zorn::SetvarCall>(parsed)) << c.line;
    const auto& call = std::get<zorn::SetvarCall>(parsed);
    EXPECT_EQ(call.name, c.name);
    // This stops the test on a mismatch, because the switch below reads the member that belongs to
    // the expected kind.
    ASSERT_EQ(call.value.kind, c.kind);
    switch (c.kind) {
    case Kind::Number:
        EXPECT_DOUBLE_EQ(call.value.number.real, c.number);
        EXPECT_EQ(call.value.number.integral, c.integral);
        break;
    case Kind::String:
        EXPECT_EQ(call.value.text, c.value);
        break;
    case Kind::Point:
        EXPECT_EQ(call.value.point, c.point);
        break;
    }
}

// The word setvar is taken in lower or upper case, blanks around the parentheses and before the
// name may be left out or repeated, and a semicolon comment may follow the call. The name keeps
// its case. A decimal point makes a number non-integral even if its value is whole: 7. gives 7
// with integral false. Inside a string the escapes for quote, backslash, n, r and t are decoded,
// while a semicolon or closing parenthesis is plain text.
INSTANTIATE_TEST_SUITE_P(
    Lines, SetvarCallGood,
    testing::Values(Good{L"(setvar \"LUNITS\" 2)", L"LUNITS", Kind::Number, 2, true, nullptr, {}},
                    Good{L"  ( SETVAR   \"x\"  -3 )  ", L"x", Kind::Number, -3, true, nullptr, {}},
                    Good{L"(setvar\"X\" +4)", L"X", Kind::Number, 4, true, nullptr, {}},
                    Good{L"(setvar \"A\" 0.5)", L"A", Kind::Number, 0.5, false, nullptr, {}},
                    Good{L"(setvar \"A\" .5)", L"A", Kind::Number, 0.5, false, nullptr, {}},
                    Good{L"(setvar \"A\" -1.5e3)", L"A", Kind::Number, -1500, false, nullptr, {}},
                    Good{L"(setvar \"A\" 7.)", L"A", Kind::Number, 7, false, nullptr, {}},
                    Good{L"(setvar \"S\" \"\")", L"S", Kind::String, 0, false, L"", {}},
                    Good{L"(setvar \"S\" \"a b\") ; why", L"S", Kind::String, 0, false, L"a b", {}},
                    Good{L"(setvar \"S\" \"q\\\"\\\\\\n\\r\\t;)\")",
                         L"S",
                         Kind::String,
                         0,
                         false,
                         L"q\"\\\n\r\t;)",
                         {}},
                    Good{L"(setvar \"P\" '(1 2))", L"P", Kind::Point, 0, false, nullptr, {1, 2}},
                    Good{L"(setvar \"P\" '( -1.5 2e1 3 ))",
                         L"P",
                         Kind::Point,
                         0,
                         false,
                         nullptr,
                         {-1.5, 20, 3}}));

struct Bad {
    const wchar_t* line;
    unsigned reason;
};

class SetvarCallBad : public testing::TestWithParam<Bad> {};

TEST_P(SetvarCallBad, GivesTheReason) {
    const auto parsed = zorn::ParseSetvarCall(GetParam().line);
    ASSERT_TRUE(std::holds_alternative<unsigned>(parsed)) << GetParam().line;
    EXPECT_EQ(std::get<unsigned>(parsed), GetParam().reason) << GetParam().line;
}

// Several rows fix which reason wins. The head of the call is judged first, so an empty line and a
// lone parenthesis are not setvar calls. A missing value is reported as such whether or not the
// call is closed. A string that ends right after a backslash is a bad escape, not an unclosed
// string. In '(1 2) the only closing parenthesis ends the point, so the call itself stays open. A
// wrong count of coordinates is a bad point, but a string among them is a bad number.
INSTANTIATE_TEST_SUITE_P(
    Lines, SetvarCallBad,
    testing::Values(Bad{L"(getvar \"X\")", text::kOnlySetvarCalls},
                    Bad{L"(setvarx \"X\" 1)", text::kOnlySetvarCalls},
                    Bad{L"(", text::kOnlySetvarCalls}, Bad{L"", text::kOnlySetvarCalls},
                    Bad{L"(setvar X 1)", text::kExprExpectedName},
                    Bad{L"(setvar \"X)", text::kExprUnclosedString},
                    Bad{L"(setvar \"X\" \"a\\q\")", text::kExprBadEscape},
                    Bad{L"(setvar \"X\" \"a\\", text::kExprBadEscape},
                    Bad{L"(setvar \"X\")", text::kExprExpectedValue},
                    Bad{L"(setvar \"X\"", text::kExprExpectedValue},
                    Bad{L"(setvar \"X\" 1", text::kExprUnclosedCall},
                    Bad{L"(setvar \"X\" 1 2)", text::kExprTrailingText},
                    Bad{L"(setvar \"X\" 1) (command)", text::kExprTrailingText},
                    Bad{L"(setvar \"X\" 1x)", text::kExprBadNumber},
                    Bad{L"(setvar \"X\" -)", text::kExprBadNumber},
                    Bad{L"(setvar \"X\" 1e)", text::kExprBadNumber},
                    Bad{L"(setvar \"X\" nil)", text::kExprBadNumber},
                    Bad{L"(setvar \"X\" 1e999)", text::kExprBadNumber},
                    Bad{L"(setvar \"X\" '(1))", text::kExprBadPoint},
                    Bad{L"(setvar \"X\" '(1 2 3 4))", text::kExprBadPoint},
                    Bad{L"(setvar \"X\" '(1 2)", text::kExprUnclosedCall},
                    Bad{L"(setvar \"X\" '1)", text::kExprBadPoint},
                    Bad{L"(setvar \"X\" '(1 \"a\"))", text::kExprBadNumber}));

// The rows sit on the edges of the integer ranges: 32767 and -32768 still fit 16 bits, 32768 needs
// 32, and 2147483648 is one past the 32-bit maximum and becomes a real. 1.0 is a real because it
// was written with a point. The number of coordinates picks between the two point types.
TEST(ScriptValue, NumbersTakeTheNarrowestType) {
    const struct {
        const wchar_t* line;
        std::int16_t type;
    } cases[] = {
        {L"(setvar \"X\" 32767)", IX_RTSHORT},     {L"(setvar \"X\" -32768)", IX_RTSHORT},
        {L"(setvar \"X\" 32768)", IX_RTLONG},      {L"(setvar \"X\" -2147483648)", IX_RTLONG},
        {L"(setvar \"X\" 2147483648)", IX_RTREAL}, {L"(setvar \"X\" 1.0)", IX_RTREAL},
        {L"(setvar \"X\" '(1 2))", IX_RTPOINT},    {L"(setvar \"X\" '(1 2 3))", IX_RT3DPOINT},
        {L"(setvar \"X\" \"t\")", IX_RTSTR},
    };
    for (const auto& c : cases) {
        const auto parsed = zorn::ParseSetvarCall(c.line);
        ASSERT_TRUE(std::holds_alternative<zorn::SetvarCall>(parsed)) << c.line;
        EXPECT_EQ(zorn::ToResultBuffer(std::get<zorn::SetvarCall>(parsed).value).type, c.type)
            << c.line;
    }
}

} // namespace
