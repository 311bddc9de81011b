/*
 * Compares whole names, so "ucsbase" matches and "UCSBASE1" does not.
 */
#include "ClearingName.h"

bool IsClearedByFullStop(const CString& name) {
    return name.CompareNoCase(L"PROJECTNAME") == 0 || name.CompareNoCase(L"UCSBASE") == 0 ||
           name.CompareNoCase(L"PUCSBASE") == 0;
}
