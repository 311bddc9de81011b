/*
 * Searches through a CVarTypeLookup built anew from records on each call.
 */
#include "dialog/Korvel.h"

#include "VarTypeLookup.h"

int CKorvel::FindVarType(LPCTSTR name) {
    return CVarTypeLookup(records).Find(name);
}
