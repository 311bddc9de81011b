/*
 * Answers run-time type questions by following base links between class records, compared by
 * address, until the root's null base. A class counts as derived from itself.
 */
#include "afx/object.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* other) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->base) {
        if (c == other) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass) ? TRUE : FALSE;
}
