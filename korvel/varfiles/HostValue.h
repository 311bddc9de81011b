// Host variables as the writers read them: numbers, points and texts.
#pragma once

#include "stdafx.h"

// The variable as a real: a real or an angle, or a short or a long. False when the host gives
// no number, so that a writer never formats the bits of some other kind of value.
bool ReadRealVar(LPCTSTR name, double& value);
// The variable as a 2D or 3D point (a 2D point's z is 0). False for any other value.
bool ReadPointVar(LPCTSTR name, double (&point)[3]);
// A text variable's whole text; for any other variable the text GetVarText gives. A long
// text is not cut to GetVarText's buffer, nor replaced by its error text.
CString ReadTextVar(LPCTSTR name);
// ixdbRToS in a buffer of 256 characters; empty when the host cannot format the number.
CString FormatNumber(double value, int unitMode, int precision);
// The coordinates of a point variable, each formatted as FormatNumber does, with
// `separator` between them: 2 for a 2D point, 3 for a 3D point or vector. False (and an
// empty text) when the host gives no point.
bool FormatPointVar(LPCTSTR name, int coordinates, int unitMode, int precision, LPCTSTR separator,
                    CString& text);
// How many coordinates a value of the catalogue type has: 2, 3, or 0 for no point.
int PointCoordinates(int typeIndex);
