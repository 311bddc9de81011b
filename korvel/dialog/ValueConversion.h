// Typed value texts turned into the host's result buffers, by the variable's type and, for
// integer variables, by the rules some names have of their own.
#pragma once

#include "stdafx.h"

enum ConversionResult {
    crSet,     // the buffer holds the value to set
    crNothing, // there is nothing to set
    crRefused, // the text gives no value of the type
};

// A switch's text: the two words the panel shows for it, in any case, or 0 or 1. False for
// any other text, which gives no value.
bool ReadSwitch(LPCTSTR text, int& number);

// `text` is a working copy that the conversion may cut into pieces; `unitMode` is the linear
// unit mode in which distances and coordinates are read.
ConversionResult ConvertValue(LPTSTR text, int typeIndex, const CString& name, int unitMode,
                              ResultBuffer& value);
