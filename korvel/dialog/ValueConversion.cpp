#include "ValueConversion.h"

#include "catalogue/SysRcd.h"
#include "values/VariableRules.h"

#include <cmath>
#include <cstdint>

namespace {

// Text that the host cannot read as a distance gives no value: garbage is never set.
bool ReadDistance(LPCTSTR text, int unitMode, double& result) {
    return ixdbDisToF(text, unitMode, &result) == IX_RTNORM;
}

// The first coordinates end at blanks, commas and line feeds; the third at blanks and line
// feeds only. Text after the last coordinate is ignored.
ConversionResult ConvertPoint(LPTSTR text, int coordinates, int unitMode, ResultBuffer& value) {
    value.type = coordinates == 2 ? IX_RTPOINT : IX_RT3DPOINT;
    LPTSTR context = nullptr;
    for (int i = 0; i < coordinates; ++i) {
        LPCTSTR separators = i < 2 ? L" ,\n" : L" \n";
        LPCTSTR piece = wcstok_s(i == 0 ? text : nullptr, separators, &context);
        if (piece == nullptr || !ReadDistance(piece, unitMode, value.point[i])) {
            return crRefused;
        }
    }
    return crSet;
}

ConversionResult ConvertReal(LPCTSTR text, int unitMode, ResultBuffer& value) {
    value.type = IX_RTREAL;
    return ReadDistance(text, unitMode, value.real) ? crSet : crRefused;
}

std::int16_t LowWord(int number) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
}

// A sign and digits, nothing else.
bool IsWholeNumber(LPCTSTR text) {
    if (*text == L'+' || *text == L'-') {
        ++text;
    }
    if (*text == L'\0') {
        return false;
    }
    for (; *text != L'\0'; ++text) {
        if (*text < L'0' || *text > L'9') {
            return false;
        }
    }
    return true;
}

// A word, or a number as the panel shows these variables; any other text gives no value.
ConversionResult ConvertWordValue(LPCTSTR text, UINT rules, ResultBuffer& value) {
    value.type = IX_RTSHORT;
    int number = 0;
    if (ReadVarWord(text, rules, number)) {
        value.shortValue = LowWord(number);
        return crSet;
    }
    if (!IsWholeNumber(text)) {
        return crRefused;
    }
    value.shortValue = LowWord(_wtoi(text));
    return crSet;
}

ConversionResult ConvertLongNumber(LPCTSTR text, int unitMode, ResultBuffer& value) {
    double number = 0.0;
    // A number beyond a long's range has no long value to truncate to.
    if (!ReadDistance(text, unitMode, number) || !(std::fabs(number) < 2147483648.0)) {
        return crRefused;
    }
    value.type = IX_RTLONG;
    value.longValue = static_cast<std::int32_t>(number);
    return crSet;
}

ConversionResult ConvertInteger(LPCTSTR text, const CString& name, int unitMode,
                                ResultBuffer& value) {
    const UINT rules = VarRules(name);
    if ((rules & vrLongNumber) != 0) {
        return ConvertLongNumber(text, unitMode, value);
    }
    if ((rules & (vrDragModeWords | vrUcsIconWords)) != 0) {
        return ConvertWordValue(text, rules, value);
    }
    if ((rules & vrDegrees) != 0) {
        value.type = IX_RTREAL;
        value.real = RadiansFromDegrees(_wtoi(text));
        return crSet;
    }
    if ((rules & vrLong) != 0) {
        value.type = IX_RTLONG;
        value.longValue = _wtoi(text);
        return crSet;
    }
    value.type = IX_RTSHORT;
    value.shortValue = LowWord(_wtoi(text));
    return crSet;
}

ConversionResult ConvertText(LPTSTR text, const CString& name, ResultBuffer& value) {
    // An empty base or project name would clear it: left as it is.
    if (*text == L'\0' && HasVarRule(name, vrClearedByFullStop)) {
        return crNothing;
    }
    value.type = IX_RTSTR;
    value.text = text;
    return crSet;
}

} // namespace

ConversionResult ConvertValue(LPTSTR text, int typeIndex, const CString& name, int unitMode,
                              ResultBuffer& value) {
    switch (typeIndex) {
    case vtPoint2D:
        return ConvertPoint(text, 2, unitMode, value);
    case vtPoint3D:
    case vtVector3D:
        return ConvertPoint(text, 3, unitMode, value);
    case vtEnum:
    case vtInteger:
    case vtShort:
    case vtSwitch:
        return ConvertInteger(text, name, unitMode, value);
    case vtReal:
        return ConvertReal(text, unitMode, value);
    case vtChar:
    case vtString:
        return ConvertText(text, name, value);
    default:
        return crNothing;
    }
}
