/*
 * Turns a variable's present value in the host into the text the dialog shows. The record's
 * typeIndex chooses how the value is read: points and reals are formatted with the dialog's lunits
 * and luprec, whole numbers are printed plainly, and strings are passed on. The text of a point or
 * real is therefore rounded to luprec and may differ from the exact value.
 */
#include "Korvel.h"

#include "catalogue/SysRcd.h"
#include "catalogue/VariableType.h"
#include "module/LoadResString.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

const double kPi = 3.141592653589793;
// The host's number formatting writes into buffers of this size.
const int kNumberSize = 256;

// A point or real as the host gives it. A string, should the host give one, is freed and
// read as zeros: its pointer is no number.
ResultBuffer ReadCoordinates(LPCTSTR name) {
    ResultBuffer value;
    ixedGetVar(name, &value);
    if (value.type == IX_RTSTR) {
        zorn_free(value.text);
        value = ResultBuffer();
    }
    return value;
}

} // namespace

// Formats each coordinate by itself and puts the separator between them, so three coordinates take
// two separators.
CString CKorvel::PointText(const CString& name, int coordinates) {
    const ResultBuffer value = ReadCoordinates(name);
    const CString separator = LoadResString(IDS_POINT_SEPARATOR);
    CString text;
    for (int i = 0; i < coordinates; ++i) {
        TCHAR number[kNumberSize] = {};
        ixdbRToS(value.point[i], lunits, luprec, number, kNumberSize);
        if (i > 0) {
            text += separator;
        }
        text += number;
    }
    return text;
}

CString CKorvel::CurrentValueText(const CSysRcd& record) {
    CString text;
    switch (record.typeIndex) {
    case vtPoint2D:
        return PointText(record.name, 2);
    case vtPoint3D:
    case vtVector3D:
        return PointText(record.name, 3);
    case vtEnum:
    case vtInteger:
    case vtShort:
        if (record.name.CompareNoCase(L"RE-INIT") == 0) {
            // This also turns the value edit off, so a caller that enables the edit must do so
            // before asking for the text.
            valueEdit.EnableWindow(FALSE);
            return LoadResString(IDS_REINIT_VALUE);
        }
        if (record.name.CompareNoCase(L"UCSAXISANG") == 0) {
            // The value is taken as radians and shown in degrees: half of kPi gives 0.5 * 180,
            // shown as 90.
            text.Format(L"%d", static_cast<int>(GetVarReal(record.name) / kPi * 180));
        } else {
            text.Format(L"%d", GetVarInt(record.name));
        }
        return text;
    case vtReal: {
        TCHAR number[kNumberSize] = {};
        ixdbRToS(ReadCoordinates(record.name).real, lunits, luprec, number, kNumberSize);
        return number;
    }
    case vtChar:
    case vtString:
        return GetVarText(record.name);
    case vtSwitch:
        // Any value other than 1 shows as off.
        return LoadResString(GetVarInt(record.name) == 1 ? IDS_SWITCH_ON : IDS_SWITCH_OFF);
    // An index outside the enum gives an empty text.
    default:
        return text;
    }
}
