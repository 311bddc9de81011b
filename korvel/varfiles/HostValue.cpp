/*
 * Reads host variables as numbers, points or text, and formats numbers and points. ReadRealVar and
 * ReadPointVar share ReadNumberBuffer, which disposes of strings, so they only sort out the
 * remaining types. FormatPointVar builds on ReadPointVar and FormatNumber.
 */
#include "HostValue.h"

#include "catalogue/VariableType.h"
#include "values/GetVar.h"

namespace {

// A string that the host handed out holds no number and is freed at once.
bool ReadNumberBuffer(LPCTSTR name, ResultBuffer& value) {
    if (ixedGetVar(name, &value) != IX_RTNORM) {
        return false;
    }
    if (value.type == IX_RTSTR) {
        zorn_free(value.text);
        return false;
    }
    return true;
}

} // namespace

bool ReadRealVar(LPCTSTR name, double& value) {
    ResultBuffer buffer;
    if (!ReadNumberBuffer(name, buffer)) {
        return false;
    }
    switch (buffer.type) {
    // An angle is accepted as it stands, with no conversion of its unit.
    case IX_RTREAL:
    case IX_RTANG:
        value = buffer.real;
        return true;
    case IX_RTSHORT:
        value = buffer.shortValue;
        return true;
    case IX_RTLONG:
        value = buffer.longValue;
        return true;
    default:
        return false;
    }
}

bool ReadPointVar(LPCTSTR name, double (&point)[3]) {
    ResultBuffer buffer;
    if (!ReadNumberBuffer(name, buffer) ||
        (buffer.type != IX_RTPOINT && buffer.type != IX_RT3DPOINT)) {
        // Every refusal comes before the first write, so the caller's point keeps its old values.
        return false;
    }
    point[0] = buffer.point[0];
    point[1] = buffer.point[1];
    point[2] = buffer.type == IX_RT3DPOINT ? buffer.point[2] : 0.0;
    return true;
}

CString ReadTextVar(LPCTSTR name) {
    ResultBuffer buffer;
    if (ixedGetVar(name, &buffer) != IX_RTNORM || buffer.type != IX_RTSTR) {
        // GetVarText reads the variable a second time and formats it; the CString keeps a copy
        // that later calls cannot overwrite.
        return CString(GetVarText(name));
    }
    CString text(buffer.text != nullptr ? buffer.text : L"");
    // The text has been copied by now, and this path owns the host's string.
    zorn_free(buffer.text);
    return text;
}

CString FormatNumber(double value, int unitMode, int precision) {
    TCHAR number[256];
    number[0] = L'\0';
    if (ixdbRToS(value, unitMode, precision, number, 256) != IX_RTNORM) {
        return CString();
    }
    return CString(number);
}

// At most 3 coordinates may be asked for, the size of the point array. With 0 the text stays
// empty, yet the result is true if the variable is a point.
bool FormatPointVar(LPCTSTR name, int coordinates, int unitMode, int precision, LPCTSTR separator,
                    CString& text) {
    text.Empty();
    double point[3];
    if (!ReadPointVar(name, point)) {
        return false;
    }
    for (int i = 0; i < coordinates; ++i) {
        if (i > 0) {
            text += separator;
        }
        text += FormatNumber(point[i], unitMode, precision);
    }
    return true;
}

// Gives a count that suits FormatPointVar; 0 marks a type that is no point.
int PointCoordinates(int typeIndex) {
    switch (typeIndex) {
    case vtPoint2D:
        return 2;
    case vtPoint3D:
    case vtVector3D:
        return 3;
    default:
        return 0;
    }
}
