// The host's system variables: one table of definitions and the current values.
//
// Values follow ResultBuffer. A variable holds one of: real (IX_RTREAL), angle in radians
// (IX_RTANG), 2D point (IX_RTPOINT, z read back as 0), 3D point or vector (IX_RT3DPOINT),
// short (IX_RTSHORT), long (IX_RTLONG) or text (IX_RTSTR). Set takes a compatible value as
// a host does: a short or long for a real or angle, a real or angle for either of them, a
// short for a long, a long for a short when it fits 16 bits (else 22), a 3D point for a 2D
// one (z dropped) and a 2D point for a 3D one (z 0). Every other type is refused with 23.
// Names compare in any case (ASCII letters).
#pragma once

#include "ixcore.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorn {

// Where a variable's value is kept. Viewport values belong to the drawing's one viewport
// and are saved with the drawing like Drawing values.
enum class Storage { Drawing, Viewport, NotSaved, Registry };

class SysVars {
public:
    static SysVars& Instance();

    // A fresh set of variables at their defaults (Instance() is the host's own).
    SysVars();
    ~SysVars();
    SysVars(const SysVars&) = delete;
    SysVars& operator=(const SysVars&) = delete;

    // ixedGetVar and ixedSetVar: a refused set gives IX_RTERROR and the reason in ERRNO
    // (20 read-only, 21 zero not allowed, 22 out of range, 23 wrong type, 24 unknown name).
    // Get gives IX_RTERROR for an unknown name and leaves ERRNO alone. A string comes back
    // in memory from AllocHostString (host_string.h), which the caller frees.
    int Get(const wchar_t* name, ResultBuffer* value) const;
    int Set(const wchar_t* name, const ResultBuffer& value);
    // Sets a value the user may not set (DWGNAME when a drawing opens): no read-only check,
    // the same type and range checks, ERRNO untouched. False for a computed variable.
    bool SetByHost(const wchar_t* name, const ResultBuffer& value);

    bool Exists(const wchar_t* name) const;
    std::optional<Storage> StorageOf(const wchar_t* name) const;
    // The variable's own type code (IX_RTREAL ... IX_RTLONG).
    std::optional<int> TypeOf(const wchar_t* name) const;
    // False for an unknown name.
    bool IsReadOnly(const wchar_t* name) const;
    // Every variable's name in table order.
    std::vector<std::wstring> Names() const;

    // Persistence: the values of one storage class as name and text, and back. The text is
    // the variable's own exact form: integers in decimal, reals in the shortest form that
    // reads back to the same double, points "x,y" or "x,y,z", angles in radians, and text in
    // double quotes with \\ \" \n \r \t and \uXXXX escapes (every character outside printable
    // ASCII and "=" is escaped, so the form is plain ASCII on one line). FromText refuses
    // text that does not fit the variable (also a computed one); read-only variables are
    // restored like the others.
    std::vector<std::pair<std::wstring, std::wstring>> ToText(Storage storage) const;
    bool FromText(const std::wstring& name, const std::wstring& text);
    // One variable's exact form as ToText writes it; empty for an unknown name or a
    // computed variable.
    std::wstring ExactText(const wchar_t* name) const;
    void ResetToDefaults(Storage storage);

    // The value as a user sees it at the command line (SETVAR, a variable's name alone):
    // numbers as ToText writes them, angles in decimal degrees, text in double quotes as it
    // is. Empty for an unknown name.
    std::wstring Describe(const wchar_t* name) const;
    // Reads a value typed at the command line for the variable (numbers, points "x,y[,z]",
    // text) into a result buffer of the variable's type. Blanks around the value are
    // ignored. Integers are whole numbers (one beyond 16 bits comes as a long, which Set
    // refuses as out of range for a short); an angle is decimal degrees, or a number with
    // the suffix "r" (radians), "g" (grads) or "d" (degrees); a 2D point takes two
    // coordinates, a 3D point two or three (z 0); text is taken as typed, one pair of
    // enclosing double quotes removed. A string result is allocated with AllocHostString
    // and belongs to the caller. A (setvar) call's number is no command-line input: an
    // angle there is a real in radians, which Set takes as it is.
    bool ParseTyped(const wchar_t* name, const std::wstring& text, ResultBuffer* value) const;

    // DATE and CDATE are computed at each read from this clock (the system clock unless
    // replaced), in local time.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    void SetClock(Clock clock);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zorn
