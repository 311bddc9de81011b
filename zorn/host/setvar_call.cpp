/*
 * Parses one line from left to right with a single position that the helpers share and advance. A
 * helper that reads a value gives either that value or a host text number, and ParseSetvarCall
 * returns the first such number it meets.
 */
#include "setvar_call.h"

#include "command_words.h"
#include "zorn/host_text_ids.h"

namespace zorn {
namespace {

using ValueResult = std::variant<ScriptValue, unsigned>;

// Blanks are skipped even when `c` is not found, so after a failure `pos` is at the next token or
// the end. Callers use that to tell a line that stops short from a wrong character.
bool TakeChar(std::wstring_view text, std::size_t& pos, wchar_t c) {
    SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool TakeFunctionName(std::wstring_view text, std::size_t& pos) {
    SkipBlanks(text, pos);
    constexpr std::wstring_view kName = L"setvar";
    if (!SameName(text.substr(pos, kName.size()), kName)) {
        return false;
    }
    pos += kName.size();
    // The name has to end here, so `setvarx` is turned down while `setvar"A"` is accepted.
    return pos < text.size() && (IsBlank(text[pos]) || text[pos] == L'"');
}

ValueResult ReadPoint(std::wstring_view text, std::size_t& pos) {
    if (!TakeChar(text, pos, L'(')) {
        return text::kExprBadPoint;
    }
    ScriptValue value;
    value.kind = ScriptValue::Kind::Point;
    while (!TakeChar(text, pos, L')')) {
        // After three coordinates only ")" will do, so '(1 2 3 4) fails at the 4. The end check
        // catches a list that is never closed.
        if (pos >= text.size() || value.point.size() == 3) {
            return text::kExprBadPoint;
        }
        auto number = ReadScriptNumber(text, pos);
        if (const auto* reason = std::get_if<unsigned>(&number)) {
            return *reason;
        }
        // `real` is set for integers too, so 1 and 1.0 give the same coordinate.
        value.point.push_back(std::get<ScriptNumber>(number).real);
    }
    if (value.point.size() < 2) {
        return text::kExprBadPoint;
    }
    return value;
}

ValueResult ReadValue(std::wstring_view text, std::size_t& pos) {
    SkipBlanks(text, pos);
    // A ")" here means the value was left out, as in (setvar "A"), which gets its own reason
    // instead of the number reader's.
    if (pos >= text.size() || text[pos] == L')') {
        return text::kExprExpectedValue;
    }
    ScriptValue value;
    if (text[pos] == L'"') {
        auto string = ReadScriptString(text, pos);
        if (const auto* reason = std::get_if<unsigned>(&string)) {
            return *reason;
        }
        value.kind = ScriptValue::Kind::String;
        value.text = std::move(std::get<std::wstring>(string));
        return value;
    }
    if (text[pos] == L'\'') {
        ++pos;
        return ReadPoint(text, pos);
    }
    auto number = ReadScriptNumber(text, pos);
    if (const auto* reason = std::get_if<unsigned>(&number)) {
        return *reason;
    }
    // `kind` needs no setting, because a new ScriptValue starts as a Number.
    value.number = std::get<ScriptNumber>(number);
    return value;
}

} // namespace

std::variant<SetvarCall, unsigned> ParseSetvarCall(std::wstring_view line) {
    std::size_t pos = 0;
    if (!TakeChar(line, pos, L'(') || !TakeFunctionName(line, pos)) {
        return text::kOnlySetvarCalls;
    }
    SkipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != L'"') {
        return text::kExprExpectedName;
    }
    auto name = ReadScriptString(line, pos);
    if (const auto* reason = std::get_if<unsigned>(&name)) {
        return *reason;
    }
    auto value = ReadValue(line, pos);
    if (const auto* reason = std::get_if<unsigned>(&value)) {
        return *reason;
    }
    if (!TakeChar(line, pos, L')')) {
        // TakeChar has already skipped blanks, so reaching the end means the call was never
        // closed; anything else is surplus, such as a second value.
        return pos >= line.size() ? text::kExprUnclosedCall : text::kExprTrailingText;
    }
    SkipBlanks(line, pos);
    if (pos < line.size() && line[pos] != L';') {
        return text::kExprTrailingText;
    }
    return SetvarCall{std::move(std::get<std::wstring>(name)),
                      std::move(std::get<ScriptValue>(value))};
}

} // namespace zorn
