/*
 * Looks up the rule flags of a variable by name and converts its values between numbers and text.
 * ReadVarWord and VarWordText take those flags to tell UCSICON from DRAGMODE: the two share the
 * words of 0 and 1 and part ways from 2 on.
 */
#include "VariableRules.h"

#include "GetVar.h"
#include "module/ModuleEntry.h"

#include "IxTreskoRes/resource_ids.h"

#include <cmath>
#include <limits>

namespace {

struct VarRuleEntry {
    LPCTSTR name;
    UINT rules;
};

const VarRuleEntry kVarRules[] = {
    {L"DRAGMODE", vrDragModeWords},
    {L"PROJECTNAME", vrClearedByFullStop},
    {L"PUCSBASE", vrClearedByFullStop | vrScriptCommentedOut},
    {L"RE-INIT", vrNoValue},
    {L"SMOOTHMESHMAXFACE", vrLong},
    {L"TREEMAX", vrLongNumber},
    {L"UCSAXISANG", vrDegrees},
    {L"UCSBASE", vrClearedByFullStop},
    {L"UCSICON", vrUcsIconWords},
};

CString NumberText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

bool IsWord(LPCTSTR text, UINT wordId) {
    const CString word = LoadResString(wordId);
    // A word that loads as empty matches nothing, not even an empty text.
    return !word.IsEmpty() && _wcsicmp(text, word) == 0;
}

} // namespace

// The flags can be combined: PUCSBASE gives 0x40 | 0x80 = 0xC0, so test them with a mask, not for
// equality.
UINT VarRules(const CString& name) {
    for (const VarRuleEntry& entry : kVarRules) {
        if (name.CompareNoCase(entry.name) == 0) {
            return entry.rules;
        }
    }
    return vrNone;
}

CString WholeDegreesText(double radians) {
    const double degrees = DegreesFromRadians(radians);
    // 13 degrees turned into radians and back gives 12.999999999999998: still 13.
    const double nearest = std::round(degrees);
    // 12.7 is 0.3 away from 13, so it is truncated to 12; -12.7 gives -12.
    const double whole = std::fabs(degrees - nearest) < 1e-9 ? nearest : std::trunc(degrees);
    // Written as a negation because NaN fails both comparisons and must be refused before the cast
    // to int.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return CString();
    }
    return NumberText(static_cast<int>(whole));
}

bool ReadVarWord(LPCTSTR text, UINT rules, int& number) {
    const bool ucsIcon = (rules & vrUcsIconWords) != 0;
    if (IsWord(text, IDS_WORD_0)) {
        number = 0;
        return true;
    }
    if (IsWord(text, IDS_WORD_1)) {
        number = 1;
        return true;
    }
    if (!IsWord(text, ucsIcon ? IDS_UCSICON_2 : IDS_DRAGMODE_2)) {
        return false;
    }
    if (!ucsIcon) {
        number = 2;
        return true;
    }
    // The origin word keeps the icon's visibility and adds the origin to it.
    const int current = GetVarInt(L"UCSICON");
    // Hidden 0 becomes 2 and visible 1 becomes 3; 2 and 3 hold the origin already and stay.
    number = current == 0 || current == 1 ? current + 2 : current;
    return true;
}

CString VarWordText(int value, UINT rules) {
    switch (value) {
    case 0:
        return LoadResString(IDS_WORD_0);
    case 1:
        return LoadResString(IDS_WORD_1);
    case 2:
        if ((rules & vrUcsIconWords) == 0) {
            return LoadResString(IDS_DRAGMODE_2);
        }
        // The origin word stands for both 2 and 3, and restore reads it by the icon's state
        // at that time; the number itself brings back the value that was saved.
        return NumberText(value);
    case 3:
        // Without the UCSICON flag 3 has no meaning, and the text is empty.
        return (rules & vrUcsIconWords) != 0 ? NumberText(value) : CString();
    default:
        return CString();
    }
}
