// The platform runtime's file opening with a share flag.
//
// _wfsopen takes a wide (UTF-16) path and a mode as fopen has it ("r", "w", "a", each with
// an optional "+", and "t" or "b"). The share flag must be one of _SH_DENYRW, _SH_DENYWR,
// _SH_DENYRD and _SH_DENYNO; it is accepted and not enforced, for this system has no
// mandatory file locks. The stream that it gives is binary whatever the mode says: the C
// library here has no text mode, and the platform's own file classes (CStdioFile, the
// wide file stream) translate line ends themselves. Null with errno set on failure; a
// missing folder creates nothing.
#pragma once

#include "win/types.h"
#include <cstdio>

// On Windows the system's own headers declare all of this.
#ifdef _WIN32
#include <cstdio>
#include <share.h>
#else

#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40

FILE* _wfsopen(const wchar_t* fileName, const wchar_t* mode, int shareFlag);

#endif
