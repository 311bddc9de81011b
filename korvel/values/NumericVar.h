// The one host read behind GetVarInt and GetVarReal.
#pragma once

#include "stdafx.h"

// True when the host gives the variable as a real, short or long, in `value`. A string
// that the host handed out instead is freed.
bool ReadNumericVar(LPCTSTR name, ResultBuffer& value);
