// Which code pages exist, and the active one. Each code page is built on first use and kept
// for the life of the process, so that what callers hold never goes away.
#pragma once

#include "charset.h"

#include "win/types.h"

namespace platform {

// The code page of that number (CP_ACP: the active one); null when it has no converter.
const Charset* FindCharset(UINT codePage);
// ICU's converter that the tables of that code page are built from; null for UTF-8 and for
// a code page without a converter.
const char* IcuConverterName(UINT codePage);
// The number that CP_ACP stands for.
UINT ActiveCodePage();

} // namespace platform
