#include "GetVar.h"

#include "NumericVar.h"

#include <cmath>
#include <limits>

namespace {

// Toward zero. A real beyond the 32-bit range, or not a number, has no integer value.
int TruncateReal(double real) {
    const double whole = std::trunc(real);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return -1;
    }
    return static_cast<int>(whole);
}

} // namespace

int GetVarInt(LPCTSTR name) {
    ResultBuffer value;
    if (!ReadNumericVar(name, value)) {
        return -1;
    }
    switch (value.type) {
    case IX_RTREAL:
        return TruncateReal(value.real);
    case IX_RTSHORT:
        return value.shortValue;
    default:
        return value.longValue;
    }
}
