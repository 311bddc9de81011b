#include "ScriptFile.h"

#include "catalogue/SysRcd.h"
#include "ixscript.h"
#include "values/GetVar.h"
#include "values/VariableRules.h"

#include <cwchar>

namespace {

// Coordinates and reals in plain decimals, whatever the dialog's unit mode is.
const int kDecimal = 2;

CString PointText(const CString& name, int coordinates, int luprec) {
    CString text;
    if (!FormatPointVar(name, coordinates, kDecimal, luprec, L" ", text)) {
        return CString();
    }
    return L"'(" + text + L")";
}

CString RealText(const CString& name, int luprec) {
    double value = 0.0;
    return ReadRealVar(name, value) ? FormatNumber(value, kDecimal, luprec) : CString();
}

CString IntegerText(const CString& name) {
    CString text;
    if (HasVarRule(name, vrDegrees)) {
        // Radians, as the host takes them from a script; in full, because "%f" would turn a
        // whole number of degrees into a hair less.
        return ExactRealText(GetVarReal(name));
    }
    text.Format(L"%d", GetVarInt(name));
    return text;
}

CString TextValue(const CString& name) {
    const CString text = ReadTextVar(name);
    // The host's script clears these with a full stop; an empty string would not be taken.
    if (text.IsEmpty() && HasVarRule(name, vrClearedByFullStop)) {
        return L"\".\"";
    }
    return ScriptString(text);
}

} // namespace

CString ExactRealText(double value) {
    CString text;
    for (const LPCTSTR format : {L"%.15g", L"%.16g", L"%.17g"}) {
        text.Format(format, value);
        if (std::wcstod(text, nullptr) == value) {
            break;
        }
    }
    return text;
}

CString ScriptString(const CString& text) {
    CString quoted = L"\"";
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR ch = text[i];
        if (const WCHAR letter = IxScriptEscapeLetter(ch)) {
            quoted += L'\\';
            quoted += letter;
        } else {
            quoted += ch;
        }
    }
    return quoted + L"\"";
}

CString ScriptValueText(const CSysRcd& record, int luprec) {
    switch (record.typeIndex) {
    case vtPoint2D:
    case vtPoint3D:
    case vtVector3D:
        return PointText(record.name, PointCoordinates(record.typeIndex), luprec);
    case vtReal:
        return RealText(record.name, luprec);
    case vtEnum:
    case vtInteger:
    case vtShort:
    case vtSwitch:
        return IntegerText(record.name);
    case vtChar:
    case vtString:
        return TextValue(record.name);
    default:
        return CString();
    }
}

CString ScriptLine(const CSysRcd& record, const CString& value) {
    if (record.readOnly) {
        return L"; read-only - " + record.name + L" " + value;
    }
    const CString call = L"(setvar \"" + record.name + L"\" " + value + L")";
    return HasVarRule(record.name, vrScriptCommentedOut) ? L"; " + call : call;
}
