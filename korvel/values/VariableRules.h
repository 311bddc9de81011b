// The host variables that have rules of their own, in one table, and what those rules need:
// the words of DRAGMODE and UCSICON, and the degrees that UCSAXISANG is shown in.
#pragma once

#include "stdafx.h"

enum VarRule {
    vrNone = 0,
    // RE-INIT: a command more than a value; none is shown and none can be typed.
    vrNoValue = 0x01,
    // UCSAXISANG: radians in the host, whole degrees in the panel and the save file.
    vrDegrees = 0x02,
    // DRAGMODE: the words of 0, 1 and 2 in the save file and the value edit.
    vrDragModeWords = 0x04,
    // UCSICON: the words of 0 and 1, and the origin word that adds the origin to either.
    vrUcsIconWords = 0x08,
    // TREEMAX: a long, typed as any number the host reads.
    vrLongNumber = 0x10,
    // SMOOTHMESHMAXFACE: a long, typed as a whole number.
    vrLong = 0x20,
    // PROJECTNAME, UCSBASE, PUCSBASE: the host clears them with a full stop; an empty text
    // typed leaves them as they are.
    vrClearedByFullStop = 0x40,
    // PUCSBASE: its script line is commented out.
    vrScriptCommentedOut = 0x80,
};

// The rules of the variable named `name` in any case: VarRule flags, vrNone for most.
UINT VarRules(const CString& name);
inline bool HasVarRule(const CString& name, VarRule rule) {
    return (VarRules(name) & rule) != 0;
}

constexpr double kPi = 3.141592653589793;

inline double DegreesFromRadians(double radians) {
    return radians / kPi * 180.0;
}
inline double RadiansFromDegrees(int degrees) {
    return degrees / 180.0 * kPi;
}
// The angle in whole degrees, toward zero; empty when it has no such number. A whole number
// of degrees that lands a hair below itself on its way through radians stays whole.
CString WholeDegreesText(double radians);

// The number that a word of DRAGMODE or UCSICON (by `rules`) stands for; false for any
// other text. The UCSICON origin word keeps the icon's current visibility.
bool ReadVarWord(LPCTSTR text, UINT rules, int& number);
// The save file's text for a DRAGMODE or UCSICON value: its word where it has one, the
// number for the UCSICON values with the origin; empty for a value of neither.
CString VarWordText(int value, UINT rules);
