/*
 * Cuts by position alone: "plan.dwg" gives "DWG", "plan.gz" gives ".GZ".
 */
#include "ExtensionOf.h"

CString ExtensionOf(const CString& path) {
    if (path.GetLength() <= 3) {
        return CString();
    }
    CString ending = path.Right(3);
    ending.MakeUpper();
    return ending;
}
