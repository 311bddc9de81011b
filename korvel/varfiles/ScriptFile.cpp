#include "ScriptFile.h"

#include "catalogue/SysRcd.h"
#include "ixscript.h"
#include "values/GetVar.h"
#include "values/VariableRules.h"
#include "varfiles/VarFiles.h"

namespace {

// Coordinates and reals in plain decimals, whatever the dialog's unit mode is.
const int kDecimal = 2;

bool PointText(const CString& name, int coordinates, int luprec, CString& text) {
    if (!FilePointText(name, coordinates, kDecimal, luprec, L" ", text)) {
        return false;
    }
    text = L"'(" + text + L")";
    return true;
}

bool IntegerText(const CString& name, CString& text) {
    if (HasVarRule(name, vrDegrees)) {
        // Radians, as the host takes them from a script; in full, because "%f" would turn a
        // whole number of degrees into a hair less.
        double radians = 0.0;
        if (!ReadRealVar(name, radians)) {
            return false;
        }
        text = ExactRealText(radians);
        return true;
    }
    int value = 0;
    if (!ReadIntVar(name, value)) {
        return false;
    }
    text.Format(L"%d", value);
    return true;
}

bool TextValue(const CString& name, CString& text) {
    if (!ReadTextVar(name, text)) {
        return false;
    }
    // The host's script clears these with a full stop; an empty string would not be taken.
    text = text.IsEmpty() && HasVarRule(name, vrClearedByFullStop) ? CString(L"\".\"")
                                                                   : ScriptString(text);
    return true;
}

} // namespace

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

bool ScriptValueText(const CSysRcd& record, int luprec, CString& text) {
    switch (record.typeIndex) {
    case vtPoint2D:
    case vtPoint3D:
    case vtVector3D:
        return PointText(record.name, PointCoordinates(record.typeIndex), luprec, text);
    case vtReal:
        return FileRealText(record.name, kDecimal, luprec, text);
    case vtEnum:
    case vtInteger:
    case vtShort:
    case vtSwitch:
        return IntegerText(record.name, text);
    case vtChar:
    case vtString:
        return TextValue(record.name, text);
    default:
        text.Empty();
        return true;
    }
}

CString ScriptLine(const CSysRcd& record, const CString& value) {
    if (record.readOnly) {
        return L"; read-only - " + record.name + L" " + value;
    }
    // The name is a script string too: no catalogue entry can end it early.
    const CString call = L"(setvar " + ScriptString(record.name) + L" " + value + L")";
    return HasVarRule(record.name, vrScriptCommentedOut) ? L"; " + call : call;
}

CString NoValueLine(const CSysRcd& record) {
    return L"; " + record.name + L": no value";
}
