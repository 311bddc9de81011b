#include "ValueConversion.h"

#include "catalogue/SysRcd.h"
#include "module/ModuleEntry.h"
#include "values/VariableRules.h"

#include "IxTreskoRes/resource_ids.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>

namespace {

// Text that the host cannot read as a distance gives no value: garbage is never set.
bool ReadDistance(LPCTSTR text, int unitMode, double& result) {
    return ixdbDisToF(text, unitMode, &result) == IX_RTNORM;
}

// The piece without the white space around it.
LPTSTR Trimmed(LPTSTR piece) {
    while (iswspace(*piece)) {
        ++piece;
    }
    for (size_t end = wcslen(piece); end > 0 && iswspace(piece[end - 1]); --end) {
        piece[end - 1] = L'\0';
    }
    return piece;
}

// Where the text holds a comma, commas separate the coordinates, and a coordinate may hold
// blanks as the host reads them ("1'-2 1/2\""); elsewhere blanks separate them. A 2D point
// takes a third coordinate after a comma and ignores it. Any other count is refused: a
// blank within a coordinate would otherwise shift the rest into the wrong places.
ConversionResult ConvertPoint(LPTSTR text, int coordinates, int unitMode, ResultBuffer& value) {
    value.type = coordinates == 2 ? IX_RTPOINT : IX_RT3DPOINT;
    const bool commas = wcschr(text, L',') != nullptr;
    LPCTSTR separators = commas ? L"," : L" \t\r\n";
    const int most = commas && coordinates == 2 ? 3 : coordinates;
    double point[3] = {0.0, 0.0, 0.0};
    int count = 0;
    LPTSTR context = nullptr;
    for (LPTSTR piece = wcstok_s(text, separators, &context); piece != nullptr;
         piece = wcstok_s(nullptr, separators, &context)) {
        if (count == most || !ReadDistance(Trimmed(piece), unitMode, point[count])) {
            return crRefused;
        }
        ++count;
    }
    if (count < coordinates) {
        return crRefused;
    }
    for (int i = 0; i < coordinates; ++i) {
        value.point[i] = point[i];
    }
    return crSet;
}

ConversionResult ConvertReal(LPCTSTR text, int unitMode, ResultBuffer& value) {
    value.type = IX_RTREAL;
    return ReadDistance(text, unitMode, value.real) ? crSet : crRefused;
}

// A sign and digits, nothing else, within the range of the host's type for the value.
bool ReadWholeNumber(LPCTSTR text, long lowest, long highest, long& number) {
    if (*text != L'+' && *text != L'-' && !iswdigit(*text)) {
        return false;
    }
    LPTSTR end = nullptr;
    errno = 0;
    number = wcstol(text, &end, 10);
    return end != text && *end == L'\0' && errno == 0 && number >= lowest && number <= highest;
}

// A whole number set as the host's short (IX_RTSHORT) or long.
ConversionResult ConvertWholeNumber(LPCTSTR text, int type, ResultBuffer& value) {
    const bool isShort = type == IX_RTSHORT;
    long number = 0;
    if (!ReadWholeNumber(text, isShort ? INT16_MIN : INT32_MIN, isShort ? INT16_MAX : INT32_MAX,
                         number)) {
        return crRefused;
    }
    value.type = type;
    if (isShort) {
        value.shortValue = static_cast<std::int16_t>(number);
    } else {
        value.longValue = static_cast<std::int32_t>(number);
    }
    return crSet;
}

bool IsSwitchWord(LPCTSTR text, UINT wordId) {
    return *text != L'\0' && LoadResString(wordId).CompareNoCase(text) == 0;
}

ConversionResult ConvertSwitch(LPCTSTR text, ResultBuffer& value) {
    int number = 0;
    if (!ReadSwitch(text, number)) {
        return crRefused;
    }
    value.type = IX_RTSHORT;
    value.shortValue = static_cast<std::int16_t>(number);
    return crSet;
}

// A word, or a number as the panel shows these variables; any other text gives no value.
ConversionResult ConvertWordValue(LPCTSTR text, UINT rules, ResultBuffer& value) {
    value.type = IX_RTSHORT;
    int number = 0;
    if (ReadVarWord(text, rules, number)) {
        value.shortValue = static_cast<std::int16_t>(number);
        return crSet;
    }
    return ConvertWholeNumber(text, IX_RTSHORT, value);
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
        return ConvertWholeNumber(text, IX_RTLONG, value);
    }
    return ConvertWholeNumber(text, IX_RTSHORT, value);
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

bool ReadSwitch(LPCTSTR text, int& number) {
    long whole = 0;
    if (ReadWholeNumber(text, 0, 1, whole)) {
        number = static_cast<int>(whole);
        return true;
    }
    if (IsSwitchWord(text, IDS_SWITCH_ON)) {
        number = 1;
        return true;
    }
    if (IsSwitchWord(text, IDS_SWITCH_OFF)) {
        number = 0;
        return true;
    }
    return false;
}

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
        return ConvertInteger(text, name, unitMode, value);
    case vtSwitch:
        return ConvertSwitch(text, value);
    case vtReal:
        return ConvertReal(text, unitMode, value);
    case vtChar:
    case vtString:
        return ConvertText(text, name, value);
    default:
        return crNothing;
    }
}
