// The class library's seek origins as the operating system's.
#pragma once

#include "win/types.h"

namespace platform {

// SEEK_SET, SEEK_CUR or SEEK_END for CFile::begin, current or end. Any other origin throws
// the class library's bad seek on `fileName`.
int SeekOrigin(UINT from, const wchar_t* fileName);

} // namespace platform
