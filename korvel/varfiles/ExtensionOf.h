// The ending that decides what a chosen file is.
#pragma once

#include "stdafx.h"

// The last three characters of `path` in upper case, whatever they are (no full stop is
// looked for); empty for a path of three characters or fewer.
CString ExtensionOf(const CString& path);
