/*
 * Runs lines through ExecuteCommandLine as a user would type them and compares the messages they
 * print. The lines set and show variables, call setvar as an expression, or run commands that the
 * fixture registers in the shared command stack. Expected messages are built from the same text
 * ids as the host's, so the tests do not depend on their wording.
 */
#include "command_stack.h"
#include "output_capture.h"
#include "zorn/command_line.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace text = zorn::text;
using Lines = std::vector<std::wstring>;

// Counts the runs of Greet. It outlives a single test, so a test that reads it sets it to 0 first.
int greetings = 0;
void Greet() {
    ++greetings;
}
// Throws, to show that an exception from a command's handler does not get out of
// ExecuteCommandLine.
void Fail() {
    throw std::runtime_error("broken");
}

// Each case runs its lines in order and compares what the last one printed.
struct Case {
    std::vector<std::wstring> lines;
    Lines expected;
};

// Registers two commands once for the whole suite and removes their group at the end, because the
// command stack is a single instance that other tests use as well.
class CommandLineTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        IxEdCommandStack& stack = zorn::CommandStack::Instance();
        stack.registerCommand(L"Test:Line", L"GREET", L"HALLO", 0, Greet);
        // Without a local name, the command is found by its global name alone.
        stack.registerCommand(L"Test:Line", L"FAILING", nullptr, 0, Fail);
    }
    static void TearDownTestSuite() {
        zorn::CommandStack::Instance().removeCommandGroup(L"Test:Line");
    }
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            for (const auto& line : c.lines) {
                // Drops what earlier lines printed, so that after the loop only the last line's
                // output is left to compare.
                output.Take();
                // True is expected for refused, unknown and failing lines too: the result does not
                // tell whether a line succeeded.
                EXPECT_TRUE(zorn::ExecuteCommandLine(line)) << line;
            }
            EXPECT_EQ(output.Take(), c.expected) << c.lines.back();
        }
    }
    OutputCapture output;
};

// The cases that show a value set it first, so they do not depend on what another case left. A
// leading underscore and the case of the letters make no difference to the name. Text values are
// shown in quotes, and quotes inside them are not escaped again: the escaped `hi` of the
// expression comes back with plain ones.
TEST_F(CommandLineTest, VariablesAreShownAndSet) {
    const auto value = [](const wchar_t* name, const wchar_t* v) {
        return Lines{zorn::FormatHostText(text::kVariableValue, name, v)};
    };
    Check({
        {{L"SETVAR LUNITS 2", L"SETVAR LUNITS"}, value(L"LUNITS", L"2")},
        {{L"setvar lunits 4", L"LUNITS"}, value(L"LUNITS", L"4")},
        {{L"  Lunits   3  ", L"lunits"}, value(L"LUNITS", L"3")},
        {{L"(setvar \"lunits\" 5)", L"_LUNITS"}, value(L"LUNITS", L"5")},
        {{L"SETVAR PROJECTNAME two words", L"PROJECTNAME"},
         value(L"PROJECTNAME", L"\"two words\"")},
        {{L"(setvar \"PROJECTNAME\" \"say \\\"hi\\\"\")", L"PROJECTNAME"},
         value(L"PROJECTNAME", L"\"say \"hi\"\"")},
        {{L"SETVAR"}, {zorn::HostText(text::kSetvarUsage)}},
        {{L"SETVAR NOSUCHVAR 1"}, {zorn::FormatHostText(text::kUnknownVariable, L"NOSUCHVAR")}},
        {{L"(setvar \"nosuchvar\" 1)"},
         {zorn::FormatHostText(text::kUnknownVariable, L"NOSUCHVAR")}},
    });
}

// Each kind of refusal has its own message. The type matters in an expression, where a quoted
// `"2"` is text and refused for LUNITS, while in a plain line the characters are read as a number
// if they can be.
TEST_F(CommandLineTest, RefusedValuesSayWhy) {
    const auto refused = [](unsigned id, const wchar_t* name) {
        return Lines{zorn::FormatHostText(id, name)};
    };
    Check({
        {{L"SETVAR DWGNAME other.dwg"}, refused(text::kRefusedReadOnly, L"DWGNAME")},
        {{L"SETVAR SPLINESEGS 0"}, refused(text::kRefusedZero, L"SPLINESEGS")},
        {{L"LUNITS 9"}, refused(text::kRefusedRange, L"LUNITS")},
        {{L"(setvar \"LUNITS\" 70000)"}, refused(text::kRefusedRange, L"LUNITS")},
        {{L"(setvar \"LUNITS\" \"2\")"}, refused(text::kRefusedType, L"LUNITS")},
        {{L"SETVAR LUNITS two"},
         {zorn::FormatHostText(text::kValueNotReadable, L"two", L"LUNITS")}},
    });
}

// Blank lines and comments print nothing, even if the comment holds an expression that would be
// refused. The last two cases give their lengths, 8 and 20, to keep the null character in the
// line: it must count as part of the name, so that neither is taken for LUNITS.
TEST_F(CommandLineTest, OtherLines) {
    Check({
        {{L""}, {}},
        {{L"   "}, {}},
        {{L"; a comment (setvar \"LUNITS\" 9)"}, {}},
        {{L"NOSUCHCOMMAND a b"}, {zorn::FormatHostText(text::kUnknownCommand, L"NOSUCHCOMMAND")}},
        {{L"(command \"LINE\")"}, {zorn::HostText(text::kOnlySetvarCalls)}},
        {{L"(setvar \"LUNITS\" 2"},
         {zorn::FormatHostText(text::kCannotReadExpression,
                               zorn::HostText(text::kExprUnclosedCall))}},
        {{L"OPEN \"unclosed"},
         {zorn::FormatHostText(text::kCannotReadExpression,
                               zorn::HostText(text::kExprUnclosedString))}},
        {{L"OPEN"}, {zorn::HostText(text::kOpenUsage)}},
        {{L"UNLOAD"}, {zorn::HostText(text::kUnloadUsage)}},
        {{L"UNLOAD nothing"}, {zorn::FormatHostText(text::kModuleNotLoaded, L"nothing")}},
        {{std::wstring(L"LUNITS\0x", 8)},
         {zorn::FormatHostText(text::kUnknownCommand, std::wstring(L"LUNITS\0x", 8))}},
        {{std::wstring(L"(setvar \"LUNITS\0\" 2)", 20)},
         {zorn::FormatHostText(text::kUnknownVariable, std::wstring(L"LUNITS\0", 7))}},
    });
}

// An underscore goes with the global name only: `_GREET` runs and `_HALLO` is unknown.
TEST_F(CommandLineTest, ModuleCommandsRunByEitherName) {
    greetings = 0;
    Check({
        {{L"GREET", L"greet", L"hallo", L"_GREET"}, {}},
        {{L"_HALLO"}, {zorn::FormatHostText(text::kUnknownCommand, L"_HALLO")}},
        {{L"GREET now"}, {zorn::FormatHostText(text::kCommandTakesNoOptions, L"GREET")}},
    });
    // One for each of the first four lines. The unknown name and the line with an option must not
    // reach the handler.
    EXPECT_EQ(greetings, 4);
}

// The message repeats the name as it was typed, and the command after the failing one runs as
// usual.
TEST_F(CommandLineTest, AFailingCommandEndsAlone) {
    Check({
        {{L"failing"}, {zorn::FormatHostText(text::kCommandFailed, L"failing")}},
        {{L"GREET"}, {}},
    });
}

TEST(Prompt, IsTheCommandPrompt) {
    EXPECT_EQ(zorn::CurrentPrompt(), L"Command: ");
}

} // namespace
