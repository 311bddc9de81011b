/*
 * Builds the value part of a save file line. SaveValueText picks a helper by the record's type,
 * and each helper reads the host afresh and returns an empty text when it has nothing to write.
 * Integers take a further turn by name, because three variables are written as words or degrees.
 */
#include "SaveValue.h"

#include "HostValue.h"
#include "StringQuotes.h"
#include "catalogue/SysRcd.h"
#include "catalogue/VariableType.h"
#include "module/LoadResString.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

#include <cmath>
#include <limits>

namespace {

const double kPi = 3.141592653589793;

CString NumberText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// A value outside 0 to 2 has no word and gives an empty text.
CString DragModeText(int value) {
    switch (value) {
    case 0:
        return LoadResString(IDS_WORD_0);
    case 1:
        return LoadResString(IDS_WORD_1);
    case 2:
        return LoadResString(IDS_DRAGMODE_2);
    default:
        return CString();
    }
}

// The origin word stands for both 2 and 3, and restore reads it by the icon's state at that
// time; the number itself brings back the value that was saved.
CString UcsIconText(int value) {
    switch (value) {
    case 0:
        return LoadResString(IDS_WORD_0);
    case 1:
        return LoadResString(IDS_WORD_1);
    case 2:
    case 3:
        return NumberText(value);
    default:
        return CString();
    }
}

CString IntegerText(const CString& name) {
    if (name.CompareNoCase(L"DRAGMODE") == 0) {
        return DragModeText(GetVarInt(name));
    }
    if (name.CompareNoCase(L"UCSICON") == 0) {
        return UcsIconText(GetVarInt(name));
    }
    // This one is read as a real, in radians; the others in this method are read as integers.
    if (name.CompareNoCase(L"UCSAXISANG") == 0) {
        return WholeDegreesText(GetVarReal(name));
    }
    return NumberText(GetVarInt(name));
}

CString RealText(const CString& name, int lunits, int luprec) {
    double value = 0.0;
    return ReadRealVar(name, value) ? FormatNumber(value, lunits, luprec) : CString();
}

CString PointText(const CString& name, int coordinates, int lunits, int luprec) {
    CString text;
    // The result is not tested, because FormatPointVar leaves the text empty when there is no
    // point.
    FormatPointVar(name, coordinates, lunits, luprec, LoadResString(IDS_POINT_SEPARATOR), text);
    return text;
}

} // namespace

CString WholeDegreesText(double radians) {
    const double degrees = radians / kPi * 180.0;
    // A whole number of degrees turned into radians and back can land a hair below it
    // (13 degrees gives 12.999999999999998): that is still the whole number.
    const double nearest = std::round(degrees);
    // Within 1e-9 of a whole number that number is taken, otherwise the fraction is dropped: 12.7
    // gives 12 and -12.7 gives -12.
    const double whole = std::fabs(degrees - nearest) < 1e-9 ? nearest : std::trunc(degrees);
    // The test is written as a negation so that NaN, which fails every comparison, also ends here.
    // The cast below is defined only for values an int can hold.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return CString();
    }
    return NumberText(static_cast<int>(whole));
}

CString SaveValueText(const CSysRcd& record, int lunits, int luprec) {
    switch (record.typeIndex) {
    case vtPoint2D:
    case vtPoint3D:
    case vtVector3D:
        return PointText(record.name, PointCoordinates(record.typeIndex), lunits, luprec);
    case vtReal:
        return RealText(record.name, lunits, luprec);
    case vtEnum:
    case vtInteger:
    case vtShort:
    case vtSwitch:
        return IntegerText(record.name);
    case vtChar:
        return ReadTextVar(record.name);
    case vtString:
        // Quotes are added for this type alone; a vtChar value is written without them.
        return QuotedForSaveFile(ReadTextVar(record.name));
    default:
        return CString();
    }
}
