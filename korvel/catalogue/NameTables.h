// The words for each VariableType and StorageClass, as shown to the user and written in the
// catalogue. Each table ends with a null entry; code that walks one stops there.
#pragma once

#include "stdafx.h"

extern const LPCTSTR typeNames[];
extern const LPCTSTR storageNames[];
