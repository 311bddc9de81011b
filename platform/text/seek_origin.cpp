/*
 * Switches on the named CFile constants, so no origin's number has to equal its SEEK_ counterpart;
 * the default case leaves by exception.
 */
#include "seek_origin.h"

#include "afx/file.h"
#include "os_error.h"
#include "os_file.h"

#include <cstdio>

namespace platform {

int SeekOrigin(UINT from, const wchar_t* fileName) {
    switch (from) {
    case CFile::begin:
        return SEEK_SET;
    case CFile::current:
        return SEEK_CUR;
    case CFile::end:
        return SEEK_END;
    default:
        ThrowSeekError(InvalidArgumentError(), fileName);
    }
}

} // namespace platform
