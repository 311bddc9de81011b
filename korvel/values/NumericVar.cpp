/*
 * Reads a host variable and accepts three numeric types only, which spares the callers any
 * cleanup.
 */
#include "NumericVar.h"

bool ReadNumericVar(LPCTSTR name, ResultBuffer& value) {
    if (ixedGetVar(name, &value) != IX_RTNORM) {
        return false;
    }
    switch (value.type) {
    case IX_RTREAL:
    case IX_RTSHORT:
    case IX_RTLONG:
        return true;
    case IX_RTSTR:
        zorn_free(value.text);
        return false;
    // An angle or a point ends here.
    default:
        return false;
    }
}
