// The host's own commands: one table, looked up by name in any case.
#pragma once

#include <string>
#include <string_view>

namespace zorn {

// A built-in command gets the rest of its line, trimmed.
using BuiltinHandler = void (*)(const std::wstring& arguments);

struct BuiltinCommand {
    std::wstring_view name;
    BuiltinHandler run;
};

const BuiltinCommand* FindBuiltin(std::wstring_view name);

} // namespace zorn
