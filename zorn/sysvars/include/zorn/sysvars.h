// The host's system variables: one table of definitions and the current values.
#pragma once

#include "ixcore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorn {

// Where a variable's value is kept.
enum class Storage { Drawing, Viewport, NotSaved, Registry };

class SysVars {
public:
    static SysVars& Instance();

    // ixedGetVar and ixedSetVar: a refused set gives IX_RTERROR and the reason in ERRNO
    // (20 read-only, 21 zero not allowed, 22 out of range, 23 wrong type, 24 unknown name).
    int Get(const wchar_t* name, ResultBuffer* value) const;
    int Set(const wchar_t* name, const ResultBuffer& value);
    // Sets a value the user may not set (DWGNAME when a drawing opens): no read-only check.
    bool SetByHost(const wchar_t* name, const ResultBuffer& value);

    bool Exists(const wchar_t* name) const;
    std::optional<Storage> StorageOf(const wchar_t* name) const;
    // Every variable's name in table order.
    std::vector<std::wstring> Names() const;

    // Persistence: the values of one storage class as name and text, and back. The text is
    // the variable's own exact form; FromText refuses text that does not fit the variable.
    std::vector<std::pair<std::wstring, std::wstring>> ToText(Storage storage) const;
    bool FromText(const std::wstring& name, const std::wstring& text);
    void ResetToDefaults(Storage storage);

    // The value as a user sees it at the command line (SETVAR, a variable's name alone).
    std::wstring Describe(const wchar_t* name) const;
    // Reads a value typed at the command line for the variable (numbers, points "x,y[,z]",
    // text) into a result buffer of the variable's type.
    bool ParseTyped(const wchar_t* name, const std::wstring& text, ResultBuffer* value) const;
};

} // namespace zorn
