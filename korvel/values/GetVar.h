// A host system variable by name, read with one ixedGetVar call and turned into the form the
// caller needs. The plain readers report no failure: it comes back as an empty or error
// text, as -1 or as 0.0. The named variants say whether the host gave a value of the kind.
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

// The variable as a real: a real or an angle, or a short or a long. False when the host gives
// no number, so that a caller never formats the bits of some other kind of value.
bool ReadRealVar(LPCTSTR name, double& value);
// The variable as a 2D or 3D point (a 2D point's z is 0). False, and `point` untouched, for
// any other value.
bool ReadPointVar(LPCTSTR name, double (&point)[3]);
// A text variable's whole text; for any other variable the text GetVarText gives. A long
// text is not cut to GetVarText's buffer, nor replaced by its error text. False (and an
// empty text) when the host gives no value at all.
bool ReadTextVar(LPCTSTR name, CString& text);
// The value as GetVarInt gives it; false where GetVarInt gives -1 for want of a number.
bool ReadIntVar(LPCTSTR name, int& value);

// ixdbRToS in a buffer of 256 characters; empty when the host cannot format the number.
CString FormatNumber(double value, int unitMode, int precision);
// The first `coordinates` of the point, each formatted as FormatNumber does, with `separator`
// between them.
CString FormatPoint(const double (&point)[3], int coordinates, int unitMode, int precision,
                    LPCTSTR separator);
