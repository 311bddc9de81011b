/*
 * Converts a typed text and sets the variable to it; on trial the saved value is set back
 * afterwards, and the returned status tells whether the text was accepted.
 */
#include "Korvel.h"

#include "ValueConversion.h"

int CKorvel::ApplyValue(CString& value, int typeIndex, CString name, BOOL testOnly) {
    value.Trim();
    // The parsing cuts this copy, as long as the text, into pieces.
    CString working = value;
    LPTSTR text = working.GetBuffer();

    ResultBuffer saved;
    const bool haveSaved = testOnly && ixedGetVar(name, &saved) == IX_RTNORM;

    int status = IX_RTNORM;
    ResultBuffer newValue;
    switch (ConvertValue(text, typeIndex, name, lunits, newValue)) {
    case crSet:
        status = ixedSetVar(name, &newValue);
        break;
    case crRefused:
        status = IX_RTERROR;
        break;
    // Text that gives no value leaves the variable alone and counts as success.
    case crNothing:
        break;
    }
    working.ReleaseBuffer();

    if (haveSaved) {
        ixedSetVar(name, &saved);
        // The saved string is freed only after it has been set back.
        if (saved.type == IX_RTSTR) {
            zorn_free(saved.text);
        }
    }
    return status;
}
