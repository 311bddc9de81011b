/*
 * Turns the number that ReadNumericVar accepts into a double.
 */
#include "GetVar.h"

#include "NumericVar.h"

double GetVarReal(LPCTSTR name) {
    ResultBuffer value;
    if (!ReadNumericVar(name, value)) {
        return 0.0;
    }
    switch (value.type) {
    case IX_RTREAL:
        return value.real;
    case IX_RTSHORT:
        return value.shortValue;
    // Only IX_RTLONG is left here; ReadNumericVar has refused the rest.
    default:
        return value.longValue;
    }
}
