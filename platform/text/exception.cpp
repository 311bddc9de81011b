/*
 * Supplies CException's runtime class and its Delete, after which an auto-delete object is gone.
 */
#include "afx/exception.h"

const CRuntimeClass CException::classCException = {"CException", &CObject::classCObject};

const CRuntimeClass* CException::GetRuntimeClass() const {
    return &classCException;
}

void CException::Delete() {
    if (m_bAutoDelete) {
        delete this;
    }
}
