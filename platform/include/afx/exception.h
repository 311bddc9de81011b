// CException: the class library's root of the exceptions it throws.
//
// The class library throws a pointer to an exception made with new; the handler that
// catches it calls Delete(). Delete() frees only an exception the platform made that way:
// on an object of the caller's own (for example one passed to CFile::Open to be filled in)
// it does nothing.
#pragma once

#include "afx/object.h"

class CException : public CObject {
public:
    CException() = default;
    explicit CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCException;

    void Delete();

protected:
    BOOL m_bAutoDelete = FALSE;
};
