/*
 * Shows and sets variables by two routes that meet in Apply. Typed text is first parsed in the
 * variable's own type, while a setvar call brings a buffer typed by how the value was written.
 * Both routes upper-case the name and check that it exists before they read or set anything, and
 * print a message on failure.
 */
#include "variable_commands.h"

#include "command_words.h"
#include "refusal.h"
#include "setvar_call.h"
#include "zorn/host_string.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/sysvars.h"

namespace zorn {
namespace {

void ShowValue(const std::wstring& name) {
    PrintHostText(text::kVariableValue, name, SysVars::Instance().Describe(name.c_str()));
}

bool Apply(const std::wstring& name, const ResultBuffer& value) {
    if (SysVars::Instance().Set(name.c_str(), value) != IX_RTNORM) {
        ReportRefusal(name);
        return false;
    }
    return true;
}

bool SetFromText(const std::wstring& name, std::wstring_view text) {
    ResultBuffer value;
    if (!SysVars::Instance().ParseTyped(name.c_str(), std::wstring(text), &value)) {
        PrintHostText(text::kValueNotReadable, std::wstring(text), name);
        return false;
    }
    const bool set = Apply(name, value);
    // The parsed string is host memory owned here, so it is freed whether or not Set accepted it.
    // The type check matters because `text` shares its storage with the numbers: for another type
    // it would be no pointer.
    if (value.type == IX_RTSTR) {
        FreeHostString(value.text);
    }
    return set;
}

} // namespace

bool IsVariableName(std::wstring_view name) {
    return name.find(L'\0') == std::wstring_view::npos &&
           SysVars::Instance().Exists(std::wstring(name).c_str());
}

bool RunVariable(std::wstring_view name, std::wstring_view value) {
    const std::wstring upper = ToUpperName(name);
    if (!IsVariableName(upper)) {
        PrintHostText(text::kUnknownVariable, upper);
        return false;
    }
    // No value means show, so a string variable cannot be emptied by leaving the value out.
    if (value.empty()) {
        ShowValue(upper);
        return true;
    }
    return SetFromText(upper, value);
}

void RunSetvar(const std::wstring& arguments) {
    const CommandWords words = SplitCommand(arguments);
    if (words.command.empty()) {
        PrintHostText(text::kSetvarUsage);
        return;
    }
    // The result can be dropped because RunVariable has already printed the reason for a failure.
    RunVariable(words.command, words.rest);
}

bool RunSetvarCall(std::wstring_view line) {
    auto parsed = ParseSetvarCall(line);
    if (const auto* reason = std::get_if<unsigned>(&parsed)) {
        // This reason is a complete message by itself; the others are put inside a more general
        // one.
        if (*reason == text::kOnlySetvarCalls) {
            PrintHostText(text::kOnlySetvarCalls);
        } else {
            PrintHostText(text::kCannotReadExpression, HostText(*reason));
        }
        return false;
    }
    const SetvarCall& call = std::get<SetvarCall>(parsed);
    const std::wstring upper = ToUpperName(call.name);
    if (!IsVariableName(upper)) {
        PrintHostText(text::kUnknownVariable, upper);
        return false;
    }
    // A string in the buffer points into `parsed`, which lives until Apply has returned. Nothing
    // is freed here, unlike in SetFromText.
    return Apply(upper, ToResultBuffer(call.value));
}

} // namespace zorn
