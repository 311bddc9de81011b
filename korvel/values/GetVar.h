// A host system variable by name, as text, as an integer or as a real. None of them reports
// a failure: it comes back as an empty or error text, as -1 or as 0.0.
#pragma once

#include "stdafx.h"

// The shared text buffer's size in characters, terminator included.
constexpr int kVarTextSize = 4096;

// The value as text in one buffer shared by every call: each call overwrites it, so a caller
// that keeps a value copies it first. Never null.
LPCTSTR GetVarText(LPCTSTR name);
// -1 when the host gives no number that fits 32 bits (an angle is no number here).
int GetVarInt(LPCTSTR name);
// 0.0 when the host gives no number (an angle is no number here).
double GetVarReal(LPCTSTR name);
