// A string-table text of the resource library; empty when the library lacks it.
#pragma once

#include "stdafx.h"

CString LoadResString(UINT id);
