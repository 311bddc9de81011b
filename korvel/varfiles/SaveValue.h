// The value text of a variable's line in the save file, read from the host now.
#pragma once

#include "stdafx.h"

class CSysRcd;

// By the record's type: coordinates and reals in the unit mode `lunits` with precision
// `luprec`, integers as numbers or as the words of DRAGMODE and UCSICON, UCSAXISANG in whole
// degrees, text as the host gives it ("String" values quoted where restore needs it).
// Empty when the host gives no value of the type.
CString SaveValueText(const CSysRcd& record, int lunits, int luprec);
// The angle in whole degrees, toward zero; empty when it has no such number.
CString WholeDegreesText(double radians);
