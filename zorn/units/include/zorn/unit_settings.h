// The drawing's unit settings as the number formatting sees them.
//
// The formatting library sits below the host's variable table, so it does not call the
// table itself: the host hands it the way to read variables once at start. Until then, and
// whenever a read fails, the host's defaults apply (decimal units with 4 places, decimal
// degrees with 0 places, angles measured counter-clockwise from the east).
#pragma once

#include "ixcore.h"

namespace zorn::units {

// How the formatting reads LUNITS, LUPREC, AUNITS, AUPREC, ANGBASE and ANGDIR: the host's
// ixedGetVar, and zorn_free for a string that it may hand back.
struct VariableAccess {
    int (*getVar)(const wchar_t* name, ResultBuffer* value) = nullptr;
    void (*freeText)(void* memory) = nullptr;
};

// The host calls this once at start; an empty access goes back to the defaults.
void SetVariableAccess(const VariableAccess& access);

struct LinearSettings {
    int mode = 2;      // 1 scientific ... 5 fractional
    int precision = 4; // 0 to 8
};

struct AngularSettings {
    int mode = 0;      // 0 degrees ... 4 surveyor's units
    int precision = 0; // 0 to 8
    double base = 0.0; // direction of angle 0, in radians from the east
    bool clockwise = false;
};

LinearSettings CurrentLinearSettings();
AngularSettings CurrentAngularSettings();

// A mode or precision asked for by a caller, made usable: a negative value takes the current
// setting, a mode outside the known ones the default mode, a precision above 8 is cut to 8.
LinearSettings ResolveLinear(int mode, int precision);
AngularSettings ResolveAngular(int mode, int precision);

} // namespace zorn::units
