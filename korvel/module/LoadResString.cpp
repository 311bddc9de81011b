/*
 * Loads a string while a ResourceScope selects the resource library.
 */
#include "LoadResString.h"

#include "ResourceScope.h"

CString LoadResString(UINT id) {
    CString text;
    ResourceScope scope;
    text.LoadString(id);
    return text;
}
