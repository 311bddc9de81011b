/*
 * Builds file exceptions and throws them by pointer from the heap, so a catcher must catch a
 * pointer and release it with Delete.
 */
#include "afx/file_exception.h"

const CRuntimeClass CFileException::classCFileException = {"CFileException",
                                                           &CException::classCException};

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName != nullptr ? fileName : L"") {}

const CRuntimeClass* CFileException::GetRuntimeClass() const {
    return &classCFileException;
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
    auto* exception = new CFileException(cause, osError, fileName);
    // Delete frees the object only when this is set.
    exception->m_bAutoDelete = TRUE;
    throw exception;
}
