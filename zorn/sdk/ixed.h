// System variables and files of the host.
#pragma once

#include "ixcore.h"

#include <cstddef>

// The reasons that a refused ixedSetVar leaves in the variable ERRNO.
enum IxSetVarError : short {
    IX_SETVAR_OK = 0,
    IX_SETVAR_READONLY = 20,
    IX_SETVAR_ZERO = 21,
    IX_SETVAR_RANGE = 22,
    IX_SETVAR_TYPE = 23,
    IX_SETVAR_UNKNOWN = 24,
};

extern "C" {
// Reads variable `name` (any case) into `value`. A string comes back in host memory that
// the caller frees with zorn_free. Gives IX_RTNORM, or IX_RTERROR for an unknown name.
int ixedGetVar(const wchar_t* name, ResultBuffer* value);
// Sets variable `name`. A refused value gives IX_RTERROR and its IxSetVarError in ERRNO.
int ixedSetVar(const wchar_t* name, const ResultBuffer* value);
// Looks for `fileName` in the drawing's folder, then in each support-path folder, and
// writes the full path into `result` (`resultChars` elements). IX_RTNORM when found.
int ixedFindFile(const wchar_t* fileName, wchar_t* result, int resultChars);
// Frees a string that the host allocated for a result buffer.
void zorn_free(void* memory);
}
